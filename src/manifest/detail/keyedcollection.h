#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/kaverror.h"

// An ordered collection of copies of items, each reachable by its 1-based
// position and, when it was added with one, by a text key unique in the
// collection. A request for a position or key that is not there, or an add
// under a key already used, fails with KavError and changes nothing.
template <typename T>
class KeyedCollection
{
public:
    using Item = std::shared_ptr<T>;

    // Stores a copy of the given item (the given item itself is not kept)
    // at the end, under sKey when it is not empty; returns the stored copy.
    Item Add(const T& item, const QString& sKey = QString())
    {
        if (!sKey.isEmpty() && indexOfKey(sKey) >= 0)
            throw KavError::runtime(457, QString(), QStringLiteral("Collection"));
        auto stored = std::make_shared<T>(T::copyOf(item));
        m_items.append({sKey, stored});
        return stored;
    }
    // By 1-based position (a number) or by key (a text).
    Item item(const QVariant& vntIndexKey) const { return m_items.at(indexOf(vntIndexKey)).second; }
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(const QVariant& vntIndexKey) { m_items.removeAt(indexOf(vntIndexKey)); }
    // Walks the items in their order.
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

private:
    int indexOfKey(const QString& key) const
    {
        for (int i = 0; i < m_items.size(); ++i)
            if (!m_items.at(i).first.isEmpty() && m_items.at(i).first == key)
                return i;
        return -1;
    }
    int indexOf(const QVariant& vntIndexKey) const
    {
        int i = -1;
        if (vntIndexKey.typeId() == QMetaType::QString) {
            i = indexOfKey(vntIndexKey.toString());
        } else {
            bool ok = false;
            const int position = vntIndexKey.toInt(&ok);
            if (ok && position >= 1 && position <= m_items.size())
                i = position - 1;
        }
        if (i < 0)
            throw KavError::runtime(5, QString(), QStringLiteral("Collection"));
        return i;
    }

    QList<std::pair<QString, Item>> m_items;
};
