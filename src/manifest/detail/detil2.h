#pragma once
#include <QString>
#include <memory>

#include "manifest/detail/keyedcollection.h"

class Detil2;
using CDetil2 = KeyedCollection<Detil2>;

// A node of qualified data with its child nodes. Copying a node shares its
// child collection: an item added under either node is seen under both.
class Detil2
{
public:
    // The child nodes; a node without any gets an empty collection first.
    std::shared_ptr<CDetil2> children() const
    {
        if (!m_children)
            m_children = std::make_shared<CDetil2>();
        return m_children;
    }
    void setChildren(std::shared_ptr<CDetil2> vData) { m_children = std::move(vData); }
    void setData(const QString& vData) { m_data = vData; }
    QString Data() const { return m_data; }
    void setUrutan(qint16 vData) { m_urutan = vData; }
    qint16 Urutan() const { return m_urutan; }
    void setQualifier(const QString& vData) { m_qualifier = vData; }
    QString Qualifier() const { return m_qualifier; }

    static Detil2 copyOf(const Detil2& oDtl2)
    {
        Detil2 copy;
        copy.m_qualifier = oDtl2.m_qualifier;
        copy.m_urutan = oDtl2.m_urutan;
        copy.m_data = oDtl2.m_data;
        copy.m_children = oDtl2.children();
        return copy;
    }

private:
    mutable std::shared_ptr<CDetil2> m_children;
    QString m_data;
    qint16 m_urutan = 0;
    QString m_qualifier;
};
