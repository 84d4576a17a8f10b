/*
 * Describes one container by plain texts and a sequence number, stored unchecked, and names
 * CKontainer as the ordered collection of them.
 */
#pragma once
#include <QString>

#include "manifest/detail/keyedcollection.h"

// A container of a detail line, as a plain value.
class Kontainer
{
public:
    void setCTipe(const QString& vData) { m_ctipe = vData; }
    QString CTipe() const { return m_ctipe; }
    void setTipe(const QString& vData) { m_tipe = vData; }
    QString Tipe() const { return m_tipe; }
    void setUkuran(const QString& vData) { m_ukuran = vData; }
    QString Ukuran() const { return m_ukuran; }
    void setNomor(const QString& vData) { m_nomor = vData; }
    QString Nomor() const { return m_nomor; }
    void setNoUrut(qint16 vData) { m_noUrut = vData; }
    qint16 NoUrut() const { return m_noUrut; }

    // KeyedCollection::Add needs this function on its item type; the stored container no longer
    // follows changes to the one passed in.
    static Kontainer copyOf(const Kontainer& oCont) { return oCont; }

private:
    QString m_ctipe, m_tipe, m_ukuran, m_nomor;
    qint16 m_noUrut = 0;
};

using CKontainer = KeyedCollection<Kontainer>;
