/*
 * Pairs a field name with its value as two independent texts, both null until set and neither
 * checked.
 */
#pragma once
#include <QString>

// A field name and its value.
class ClsData
{
public:
    void setValue(const QString& vData) { m_value = vData; }
    QString Value() const { return m_value; }
    void setFieldName(const QString& vData) { m_fieldName = vData; }
    QString FieldName() const { return m_fieldName; }

private:
    QString m_value;
    QString m_fieldName;
};
