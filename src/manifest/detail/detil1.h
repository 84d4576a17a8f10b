/*
 * Carries the fields of one detail line, and through Cdetil1 an ordered list of such lines.
 * Setters store what they get unchecked. Only the package count has a rule: it has two slots, a
 * value and an object pointer, and each of its setters empties the other slot, so at most one is
 * filled.
 */
#pragma once
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "manifest/detail/keyedcollection.h"

// A manifest detail line, as a plain value. Its package count is a value or
// a reference to an object, and keeps that form when copied.
class Detil1
{
public:
    void setJnsKms(const QString& vData) { m_jnsKms = vData; }
    QString JnsKms() const { return m_jnsKms; }
    void setJmlKms(const QVariant& vData)
    {
        m_jmlKms = vData;
        // Without this, JmlKms would go on returning the earlier object, which it prefers to the
        // value.
        m_jmlKmsRef.clear();
    }
    // The object is not owned. When it is deleted elsewhere the QPointer turns null by itself;
    // JmlKms then gives an invalid QVariant, since the value was emptied here, and
    // JmlKmsIsReference gives false.
    void setJmlKmsRef(QObject* vData)
    {
        m_jmlKmsRef = vData;
        m_jmlKms = QVariant();
    }
    // The object when one is held, else the value.
    QVariant JmlKms() const { return m_jmlKmsRef ? QVariant::fromValue<QObject*>(m_jmlKmsRef.data()) : m_jmlKms; }
    bool JmlKmsIsReference() const { return !m_jmlKmsRef.isNull(); }
    void setJmlCont(qint16 vData) { m_jmlCont = vData; }
    qint16 JmlCont() const { return m_jmlCont; }
    void setVolume(double vData) { m_volume = vData; }
    double Volume() const { return m_volume; }
    void setBruto(double vData) { m_bruto = vData; }
    double Bruto() const { return m_bruto; }
    void setTglBL(const QDate& vData) { m_tglBL = vData; }
    QDate TglBL() const { return m_tglBL; }
    void setNoBL(const QString& vData) { m_noBL = vData; }
    QString NoBL() const { return m_noBL; }
    void setCallSign(const QString& vData) { m_callSign = vData; }
    QString CallSign() const { return m_callSign; }
    void setNamaKapal(const QString& vData) { m_namaKapal = vData; }
    QString NamaKapal() const { return m_namaKapal; }
    void setPelAkhir(const QString& vData) { m_pelAkhir = vData; }
    QString PelAkhir() const { return m_pelAkhir; }
    void setpelBkr(const QString& vData) { m_pelBkr = vData; }
    QString pelBkr() const { return m_pelBkr; }
    void setPelMuat(const QString& vData) { m_pelMuat = vData; }
    QString PelMuat() const { return m_pelMuat; }
    void setPelAsal(const QString& vData) { m_pelAsal = vData; }
    QString PelAsal() const { return m_pelAsal; }
    void setGrup(const QString& vData) { m_grup = vData; }
    QString Grup() const { return m_grup; }

    // KeyedCollection::Add calls this for the copy it stores. A member-wise copy is enough: texts
    // and numbers become independent, while a held object is shared by both lines.
    static Detil1 copyOf(const Detil1& oDtl) { return oDtl; }

private:
    QString m_jnsKms;
    QVariant m_jmlKms;
    QPointer<QObject> m_jmlKmsRef;
    qint16 m_jmlCont = 0;
    double m_volume = 0;
    double m_bruto = 0;
    QDate m_tglBL;
    QString m_noBL, m_callSign, m_namaKapal, m_pelAkhir, m_pelBkr, m_pelMuat, m_pelAsal, m_grup;
};

using Cdetil1 = KeyedCollection<Detil1>;
