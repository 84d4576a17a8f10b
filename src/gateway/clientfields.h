#pragma once
#include <QString>
#include <QVariant>

// Fixed-position field readers of the client document files as the gateway
// imports them, and the conversions of their dates and times.
namespace ClientFields {
// The line trimmed, length characters from start (1-based), trimmed; a single
// blank " " when that is empty (also beyond the end of the line).
QString ReadField(const QString& line, int start, int length);
// As ReadField, but an empty field gives "0".
QString ReadNumberField(const QString& line, int start, int length);
// "false" when the field is the number 0 (or empty), else "true".
QString ReadFlagField(const QString& line, int start, int length);
// A text stored with "<\n>" marks between its lines: the non-blank pieces,
// trimmed, joined by a carriage return. A line shorter than 368 characters
// carries no such text and gives empty text.
QString ReadMultiLineField(const QString& line, int start, int length);

// An optional column of an insert: a blank value leaves out the column and
// its value. The value is bound by the caller, never put into the statement.
struct OptionalColumn
{
    QString column;  // empty: leave out
    QVariant value;
};
OptionalColumn tgl_fl_query(const QString& value, const QString& column);

// A date (day first, or yyyyMMdd / ISO) as "dd/MM/yyyy"; blank gives empty
// text, a text that is no date is given back trimmed.
QString date_in(const QString& text);
// A clock time (7:05, 07:05:30, 0705) as "HH:mm"; blank gives empty text, a
// text that is no time is given back trimmed.
QString time_in(const QString& text);
}
