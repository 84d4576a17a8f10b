/*
 * Reads a report layout from JSON and refuses one that breaks its rules. load() passes a file's
 * bytes to fromJson(), where a Reader works down from the layout to its sections and their
 * controls, handing the layout's font along as the base for control fonts. The first fault throws
 * a KavError that names the source, so a caller gets a finished layout or none. The group order is
 * checked last, since it depends on the sections together. The other methods answer questions
 * about a layout: its page size, its sections and controls by name, and how its groups nest.
 */
#include "reports/reportlayout.h"

#include "platform/kaverror.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// A4: 210 x 297 mm.
constexpr int kA4Short = 11906;
// Both sizes are in twips, 1440 to the inch: 297 / 25.4 * 1440 rounds to 16838, and 210 mm to
// 11906 in the same way.
constexpr int kA4Long = 16838;
constexpr int kErrLayout = 31036;  // a report layout that cannot be read

// Holds nothing but the source's name for its messages; each method takes a JSON object and
// returns the finished part by value. The `where` texts passed down say which section or control a
// message is about.
class Reader
{
public:
    explicit Reader(QString source) : m_source(std::move(source)) {}

    // It throws and so does not return, which lets a caller end in fail() without a return value
    // and use what it tested straight afterwards.
    [[noreturn]] void fail(const QString& what) const
    {
        throw KavError(kErrLayout,
                       QStringLiteral("Report layout %1: %2").arg(m_source.isEmpty() ? QStringLiteral("?") : m_source, what),
                       QStringLiteral("Report"));
    }

    // A misspelt key would otherwise be skipped silently and its default used. Keys are compared
    // with case, so "Width" is refused where "width" is allowed.
    void checkKeys(const QJsonObject& o, const QStringList& allowed, const QString& where) const
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!allowed.contains(it.key()))
                fail(QStringLiteral("unknown key \"%1\" in %2").arg(it.key(), where));
    }

    // Only an absent key gives the default; a JSON null counts as present and fails, as it does in
    // boolean() and text(). Fractions are rounded, so 12.6 becomes 13.
    int integer(const QJsonObject& o, const QString& key, int def, const QString& where) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return def;
        if (!v.isDouble())
            fail(QStringLiteral("\"%1\" of %2 is not a number").arg(key, where));
        return qRound(v.toDouble());
    }

    // Only JSON true and false are taken; 0, 1 or "true" in quotes fail.
    bool boolean(const QJsonObject& o, const QString& key, bool def, const QString& where) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return def;
        if (!v.isBool())
            fail(QStringLiteral("\"%1\" of %2 is not true or false").arg(key, where));
        return v.toBool();
    }

    // An absent key and an empty text both come back empty, so a caller that has to tell them
    // apart asks contains() itself.
    QString text(const QJsonObject& o, const QString& key, const QString& where) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return QString();
        if (!v.isString())
            fail(QStringLiteral("\"%1\" of %2 is not a text").arg(key, where));
        return v.toString();
    }

    // "#FF8000" becomes 0xFF8000, with red in the highest of the three bytes. A text of another
    // shape leaves `ok` false and fails, and so does an empty one.
    quint32 colour(const QString& s, const QString& where) const
    {
        bool ok = false;
        const quint32 c = s.startsWith(u'#') && s.size() == 7 ? s.mid(1).toUInt(&ok, 16) : 0;
        if (!ok)
            fail(QStringLiteral("colour \"%1\" of %2 is not #RRGGBB").arg(s, where));
        return c;
    }

    // Starts from `base` and changes just what the object names, so a control with {"bold": true}
    // keeps the layout's font name and size. The layout's own font is built the same way on a
    // default ReportFont.
    ReportFont font(const QJsonValue& v, const ReportFont& base, const QString& where) const
    {
        if (v.isUndefined())
            return base;
        if (!v.isObject())
            fail(QStringLiteral("font of %1 is not an object").arg(where));
        const QJsonObject o = v.toObject();
        checkKeys(o, {QStringLiteral("name"), QStringLiteral("size"), QStringLiteral("bold"), QStringLiteral("weight"),
                      QStringLiteral("italic"), QStringLiteral("underline")},
                  QStringLiteral("the font of ") + where);
        ReportFont f = base;
        if (o.contains(QStringLiteral("name")))
            f.name = text(o, QStringLiteral("name"), where);
        if (o.contains(QStringLiteral("size"))) {
            // The size is read here and not through integer(), which would round a size such as
            // 8.25.
            if (!o.value(QStringLiteral("size")).isDouble() || o.value(QStringLiteral("size")).toDouble() <= 0)
                fail(QStringLiteral("font size of %1 is not a positive number").arg(where));
            f.size = o.value(QStringLiteral("size")).toDouble();
        }
        if (o.contains(QStringLiteral("weight")))
            f.weight = integer(o, QStringLiteral("weight"), f.weight, where);
        // This is read after the weight, so it wins when both are given: weight 600 with bold
        // false ends as 400.
        if (o.contains(QStringLiteral("bold")))
            f.weight = boolean(o, QStringLiteral("bold"), false, where) ? 700 : 400;
        f.italic = boolean(o, QStringLiteral("italic"), f.italic, where);
        f.underline = boolean(o, QStringLiteral("underline"), f.underline, where);
        return f;
    }

    // Turns a text into the enum value listed beside it, ignoring case. An absent or empty text
    // gives `def`, while an unknown one fails. Two names may share a value, as "center" and
    // "centre" do.
    template <typename E>
    E choice(const QJsonObject& o, const QString& key, const QList<std::pair<const char*, E>>& names, E def,
             const QString& where) const
    {
        const QString s = text(o, key, where);
        if (s.isEmpty())
            return def;
        for (const auto& [n, e] : names)
            if (s.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return e;
        fail(QStringLiteral("\"%1\" is no valid %2 of %3").arg(s, key, where));
    }

    // Reads one control and checks that its parts agree. `layoutFont` is the base for its font,
    // and `sectionName` serves the messages.
    ReportControl control(const QJsonObject& o, const ReportFont& layoutFont, const QString& sectionName) const
    {
        ReportControl c;
        // The name is read before the keys are checked so that later messages can say which
        // control is meant.
        c.name = text(o, QStringLiteral("name"), QStringLiteral("a control of ") + sectionName);
        const QString where = QStringLiteral("control \"%1\" of section \"%2\"").arg(c.name, sectionName);
        if (c.name.isEmpty())
            fail(QStringLiteral("a control of section \"%1\" has no name").arg(sectionName));
        checkKeys(o,
                  {QStringLiteral("type"), QStringLiteral("name"), QStringLiteral("left"), QStringLiteral("top"),
                   QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("caption"), QStringLiteral("field"),
                   QStringLiteral("format"), QStringLiteral("aggregate"), QStringLiteral("over"), QStringLiteral("font"),
                   QStringLiteral("align"), QStringLiteral("canGrow"), QStringLiteral("wordWrap"), QStringLiteral("visible"),
                   QStringLiteral("color"), QStringLiteral("fill"), QStringLiteral("border"), QStringLiteral("lineWidth"),
                   QStringLiteral("image"), QStringLiteral("sizeMode")},
                  where);
        c.kind = choice<ReportControlKind>(o, QStringLiteral("type"),
                                           {{"label", ReportControlKind::Label},
                                            {"field", ReportControlKind::Field},
                                            {"line", ReportControlKind::Line},
                                            {"box", ReportControlKind::Box},
                                            {"picture", ReportControlKind::Picture}},
                                           ReportControlKind::Label, where);
        // choice() answers Label for an absent type, so a missing key has to be caught by its own
        // test.
        if (!o.contains(QStringLiteral("type")))
            fail(QStringLiteral("%1 has no type").arg(where));
        c.left = integer(o, QStringLiteral("left"), 0, where);
        c.top = integer(o, QStringLiteral("top"), 0, where);
        c.width = integer(o, QStringLiteral("width"), 0, where);
        c.height = integer(o, QStringLiteral("height"), 0, where);
        // A line's width and height are its extent from the start point and may be negative, for a
        // line running left or up.
        if (c.kind != ReportControlKind::Line && (c.width < 0 || c.height < 0))
            fail(QStringLiteral("%1 has a negative size").arg(where));
        c.caption = text(o, QStringLiteral("caption"), where);
        c.field = text(o, QStringLiteral("field"), where);
        c.format = text(o, QStringLiteral("format"), where);
        c.aggregate = choice<ReportAggregate>(
            o, QStringLiteral("aggregate"),
            {{"none", ReportAggregate::None}, {"sum", ReportAggregate::Sum}, {"count", ReportAggregate::Count}},
            ReportAggregate::None, where);
        c.aggregateScope = choice<ReportAggregateScope>(
            o, QStringLiteral("over"), {{"group", ReportAggregateScope::Group}, {"report", ReportAggregateScope::Report}},
            ReportAggregateScope::Group, where);
        // A count can do without a field, but a sum or a plain value has to be bound to one.
        if (c.kind == ReportControlKind::Field && c.field.isEmpty() && c.aggregate != ReportAggregate::Count)
            fail(QStringLiteral("%1 is bound to no field").arg(where));
        // The reverse rule: a label, line, box or picture with a field or an aggregate is refused,
        // so that a wrong type shows up here and not as a value missing from the print.
        if (c.kind != ReportControlKind::Field && (c.aggregate != ReportAggregate::None || !c.field.isEmpty()))
            fail(QStringLiteral("%1 is no field but has a field or an aggregate").arg(where));
        c.font = font(o.value(QStringLiteral("font")), layoutFont, where);
        c.align = choice<ReportAlign>(
            o, QStringLiteral("align"),
            {{"left", ReportAlign::Left}, {"center", ReportAlign::Center}, {"centre", ReportAlign::Center},
             {"right", ReportAlign::Right}},
            ReportAlign::Left, where);
        c.canGrow = boolean(o, QStringLiteral("canGrow"), false, where);
        c.wordWrap = boolean(o, QStringLiteral("wordWrap"), true, where);
        c.visible = boolean(o, QStringLiteral("visible"), true, where);
        // Without the key the default of ReportControl stays; calling colour() anyway would fail
        // on the empty text.
        if (o.contains(QStringLiteral("color")))
            c.color = colour(text(o, QStringLiteral("color"), where), where);
        if (o.contains(QStringLiteral("fill")))
            c.fill = colour(text(o, QStringLiteral("fill"), where), where);
        c.border = boolean(o, QStringLiteral("border"), true, where);
        c.lineWidth = integer(o, QStringLiteral("lineWidth"), 15, where);
        c.image = text(o, QStringLiteral("image"), where);
        c.sizeMode = choice<ReportControl::SizeMode>(o, QStringLiteral("sizeMode"),
                                                     {{"clip", ReportControl::SizeMode::Clip},
                                                      {"stretch", ReportControl::SizeMode::Stretch},
                                                      {"zoom", ReportControl::SizeMode::Zoom}},
                                                     ReportControl::SizeMode::Zoom, where);
        return c;
    }

    // Reads one section with its controls, which keep the order of the list. Rules that concern
    // several sections are left to layout() and checkGroups().
    ReportSection section(const QJsonObject& o, const ReportFont& layoutFont) const
    {
        ReportSection s;
        s.name = text(o, QStringLiteral("name"), QStringLiteral("a section"));
        if (s.name.isEmpty())
            fail(QStringLiteral("a section has no name"));
        const QString where = QStringLiteral("section \"%1\"").arg(s.name);
        checkKeys(o,
                  {QStringLiteral("name"), QStringLiteral("kind"), QStringLiteral("height"), QStringLiteral("canGrow"),
                   QStringLiteral("visible"), QStringLiteral("pageBreak"), QStringLiteral("group"),
                   QStringLiteral("controls")},
                  where);
        // As with a control's type, choice() would quietly take a missing kind for Detail.
        if (!o.contains(QStringLiteral("kind")))
            fail(QStringLiteral("%1 has no kind").arg(where));
        s.kind = choice<ReportBandKind>(o, QStringLiteral("kind"),
                                        {{"reportHeader", ReportBandKind::ReportHeader},
                                         {"pageHeader", ReportBandKind::PageHeader},
                                         {"groupHeader", ReportBandKind::GroupHeader},
                                         {"detail", ReportBandKind::Detail},
                                         {"groupFooter", ReportBandKind::GroupFooter},
                                         {"pageFooter", ReportBandKind::PageFooter},
                                         {"reportFooter", ReportBandKind::ReportFooter}},
                                        ReportBandKind::Detail, where);
        s.height = integer(o, QStringLiteral("height"), 0, where);
        if (s.height < 0)
            fail(QStringLiteral("%1 has a negative height").arg(where));
        s.canGrow = boolean(o, QStringLiteral("canGrow"), true, where);
        s.visible = boolean(o, QStringLiteral("visible"), true, where);
        s.pageBreak = choice<ReportPageBreak>(o, QStringLiteral("pageBreak"),
                                              {{"none", ReportPageBreak::None},
                                               {"before", ReportPageBreak::Before},
                                               {"after", ReportPageBreak::After},
                                               {"beforeAndAfter", ReportPageBreak::BeforeAndAfter}},
                                              ReportPageBreak::None, where);
        s.groupField = text(o, QStringLiteral("group"), where);
        // A group field and a group kind have to come together: groupFields() builds the nesting
        // from the fields of the group sections alone.
        const bool isGroup = s.kind == ReportBandKind::GroupHeader || s.kind == ReportBandKind::GroupFooter;
        if (isGroup && s.groupField.isEmpty())
            fail(QStringLiteral("%1 is a group section without a group field").arg(where));
        if (!isGroup && !s.groupField.isEmpty())
            fail(QStringLiteral("%1 is no group section but names a group field").arg(where));
        const QJsonValue controls = o.value(QStringLiteral("controls"));
        // Sections may leave the key out: toArray() on an undefined value gives an empty list, and
        // the loop below does nothing.
        if (!controls.isUndefined() && !controls.isArray())
            fail(QStringLiteral("controls of %1 are not a list").arg(where));
        QSet<QString> names;
        for (const QJsonValue& cv : controls.toArray()) {
            if (!cv.isObject())
                fail(QStringLiteral("a control of %1 is not an object").arg(where));
            ReportControl c = control(cv.toObject(), layoutFont, s.name);
            // Names are compared in lower case because ReportSection::control() ignores case; with
            // "Total" and "total" in one section it could reach only the first. Different sections
            // may use the same control name.
            if (names.contains(c.name.toLower()))
                fail(QStringLiteral("%1 has two controls named \"%2\"").arg(where, c.name));
            names.insert(c.name.toLower());
            s.controls.append(c);
        }
        return s;
    }

    // Reads the whole document from the top. The order matters in places: the font has to be known
    // before the sections, and the sections before the group check.
    ReportLayout layout(const QByteArray& json) const
    {
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
        // The parser's message and offset are passed on, so the fault can be found in the text.
        if (err.error != QJsonParseError::NoError)
            fail(QStringLiteral("%1 at offset %2").arg(err.errorString()).arg(err.offset));
        if (!doc.isObject())
            fail(QStringLiteral("the file is not a JSON object"));
        const QJsonObject o = doc.object();
        const QString where = QStringLiteral("the layout");
        checkKeys(o,
                  {QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("maximized"),
                   QStringLiteral("pageSize"), QStringLiteral("orientation"), QStringLiteral("margins"),
                   QStringLiteral("width"), QStringLiteral("font"), QStringLiteral("sections")},
                  where);
        ReportLayout l;
        l.name = text(o, QStringLiteral("name"), where);
        l.title = text(o, QStringLiteral("title"), where);
        l.maximized = boolean(o, QStringLiteral("maximized"), false, where);
        const QString size = text(o, QStringLiteral("pageSize"), where);
        // Since A4 is the one size known, it is checked and not stored; leaving the key out means
        // A4 too.
        if (!size.isEmpty() && size.compare(QLatin1String("A4"), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("page size \"%1\" is not A4").arg(size));
        // pageWidth() and pageHeight() swap their values on this flag, so it is set before the
        // margins are tested against the page.
        l.landscape = choice<bool>(o, QStringLiteral("orientation"), {{"portrait", false}, {"landscape", true}}, false,
                                   where);
        const QJsonValue m = o.value(QStringLiteral("margins"));
        // One number sets the four margins alike; an object may name just some sides, and the
        // others keep the default of ReportLayout.
        if (m.isDouble()) {
            l.marginLeft = l.marginTop = l.marginRight = l.marginBottom = qRound(m.toDouble());
        } else if (m.isObject()) {
            const QJsonObject mo = m.toObject();
            checkKeys(mo, {QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("right"), QStringLiteral("bottom")},
                      QStringLiteral("the margins"));
            l.marginLeft = integer(mo, QStringLiteral("left"), l.marginLeft, where);
            l.marginTop = integer(mo, QStringLiteral("top"), l.marginTop, where);
            l.marginRight = integer(mo, QStringLiteral("right"), l.marginRight, where);
            l.marginBottom = integer(mo, QStringLiteral("bottom"), l.marginBottom, where);
        } else if (!m.isUndefined()) {
            fail(QStringLiteral("margins are neither a number nor an object"));
        }
        // Tested after both forms of margins and also when none are given, so a finished layout
        // has printable room in both directions.
        if (l.marginLeft < 0 || l.marginTop < 0 || l.marginRight < 0 || l.marginBottom < 0 || l.printableWidth() <= 0
            || l.printableHeight() <= 0)
            fail(QStringLiteral("the margins leave no room on the page"));
        l.width = integer(o, QStringLiteral("width"), 0, where);
        if (l.width < 0)
            fail(QStringLiteral("the report width is negative"));
        // Read ahead of the sections because their controls take this font as their base.
        l.font = font(o.value(QStringLiteral("font")), ReportFont(), where);

        const QJsonValue sections = o.value(QStringLiteral("sections"));
        // The list itself is required, unlike a section's controls, but it may be empty.
        if (!sections.isArray())
            fail(QStringLiteral("the layout has no list of sections"));
        QSet<QString> names;
        // Kinds other than the group ones may appear once each, so this set collects those already
        // met.
        QSet<ReportBandKind> single;
        for (const QJsonValue& sv : sections.toArray()) {
            if (!sv.isObject())
                fail(QStringLiteral("a section is not an object"));
            ReportSection s = section(sv.toObject(), l.font);
            // ReportLayout::section() ignores case and returns the first match, so names that
            // differ only in case are refused here.
            if (names.contains(s.name.toLower()))
                fail(QStringLiteral("two sections are named \"%1\"").arg(s.name));
            names.insert(s.name.toLower());
            if (s.kind != ReportBandKind::GroupHeader && s.kind != ReportBandKind::GroupFooter) {
                if (single.contains(s.kind))
                    fail(QStringLiteral("section \"%1\" is the second of its kind").arg(s.name));
                single.insert(s.kind);
            }
            l.sections.append(s);
        }
        // The order of group footers can be judged only against the complete list of levels.
        checkGroups(l);
        return l;
    }

    // A group has at most one header and one footer; footers stand in the
    // reverse order of the group levels (innermost first).
    void checkGroups(const ReportLayout& l) const
    {
        // These hold the group fields in the order of their sections, as far as the loop has come,
        // and serve both the search for doubles and the order check.
        QStringList headers, footers;
        for (const ReportSection& s : l.sections) {
            // For a section that is no group the reference falls on `footers`, but the loop moves
            // on before using it.
            QStringList& list = s.kind == ReportBandKind::GroupHeader ? headers : footers;
            if (s.kind != ReportBandKind::GroupHeader && s.kind != ReportBandKind::GroupFooter)
                continue;
            for (const QString& f : std::as_const(list))
                if (f.compare(s.groupField, Qt::CaseInsensitive) == 0)
                    fail(QStringLiteral("group \"%1\" has two sections of one kind").arg(s.groupField));
            list.append(s.groupField);
        }
        // These run from outermost to innermost. The footers' fields are among them even without a
        // header, so the search below finds a level for each footer.
        const QStringList levels = l.groupFields();
        // Each footer's level has to be below the one before. With headers A, B and footers B, A
        // the levels are 1 and 0 and pass; with footers A, B the second has level 1, not below 0,
        // and fails.
        int last = levels.size();
        for (const QString& f : std::as_const(footers)) {
            int level = -1;
            for (int i = 0; i < levels.size(); ++i)
                if (levels[i].compare(f, Qt::CaseInsensitive) == 0)
                    level = i;
            if (level >= last)
                fail(QStringLiteral("group footers do not stand innermost first"));
            last = level;
        }
    }

private:
    QString m_source;
};

}  // namespace

// Maps a font name from a layout to the family used for measuring and printing. Blanks around the
// name and its case do not matter, but otherwise it has to match in full. Arial itself has no test
// of its own, as the last return already gives its twin.
QString ReportFont::platformFamily(const QString& designName)
{
    // Liberation Sans, Sans Narrow, Serif and Mono share the widths of Arial,
    // Arial Narrow, Times New Roman and Courier New, so text measured against
    // the layouts' twips fits as laid out. MS Sans Serif and other sans
    // fonts have no twin installed; Liberation Sans comes closest.
    const QString n = designName.trimmed().toLower();
    if (n == QLatin1String("arial narrow"))
        return QStringLiteral("Liberation Sans Narrow");
    if (n == QLatin1String("times new roman") || n == QLatin1String("times"))
        return QStringLiteral("Liberation Serif");
    if (n == QLatin1String("courier new") || n == QLatin1String("courier"))
        return QStringLiteral("Liberation Mono");
    return QStringLiteral("Liberation Sans");
}

// Finds a control by name, ignoring case, or gives nullptr. The pointer leads into `controls`, so
// adding or removing controls can leave it dangling.
ReportControl* ReportSection::control(const QString& name)
{
    for (ReportControl& c : controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const ReportControl* ReportSection::control(const QString& name) const
{
    // The search is written once, in the version above, which changes no control; the result goes
    // out as const again.
    return const_cast<ReportSection*>(this)->control(name);
}

// A landscape page is the same sheet turned, so width and height swap the two A4 constants.
int ReportLayout::pageWidth() const
{
    return landscape ? kA4Long : kA4Short;
}

int ReportLayout::pageHeight() const
{
    return landscape ? kA4Short : kA4Long;
}

// Like ReportSection::control(), this ignores case and points into the list, so the pointer does
// not outlast a change to `sections`.
ReportSection* ReportLayout::section(const QString& name)
{
    for (ReportSection& s : sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const ReportSection* ReportLayout::section(const QString& name) const
{
    return const_cast<ReportLayout*>(this)->section(name);
}

// Works out how the groups nest from the order of the sections alone. The fields come back as the
// sections spell them, and a header's spelling comes before a footer's.
QStringList ReportLayout::groupFields() const
{
    // Outermost first: the group headers in their order, then the groups that
    // have only a footer, whose footers stand innermost first.
    QStringList levels;
    // Fields are compared without case, so a header for "City" and a footer for "city" make one
    // level.
    auto has = [&levels](const QString& f) {
        for (const QString& l : std::as_const(levels))
            if (l.compare(f, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const ReportSection& s : sections)
        if (s.kind == ReportBandKind::GroupHeader && !has(s.groupField))
            levels.append(s.groupField);
    // Prepending turns the footers' order round: headers Country and footers Shop, City, Country
    // give Country, City, Shop. `has` looks at the header levels alone, so a field with two
    // footers and no header would enter twice; checkGroups() refuses such a layout before it calls
    // this.
    QStringList footerOnly;
    for (const ReportSection& s : sections)
        if (s.kind == ReportBandKind::GroupFooter && !has(s.groupField))
            footerOnly.prepend(s.groupField);
    return levels + footerOnly;
}

// `source` is used just for messages and may be empty, in which case they show a question mark.
ReportLayout ReportLayout::fromJson(const QByteArray& json, const QString& source)
{
    return Reader(source).layout(json);
}

// A file that cannot be opened raises a runtime error with its path, while a fault in its content
// comes from the Reader as a layout error. The path goes along as the source, so both kinds of
// message name the file.
ReportLayout ReportLayout::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw KavError::runtime(53, path, QStringLiteral("Report"));
    return fromJson(f.readAll(), path);
}
