#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A report layout as its data file describes it: the page, the bands in print
// order and the controls of each band. Every position and size is in twips
// (1/1440 inch); a control's place is relative to its band's top-left corner.
// The layout holds no logic: code finds bands and controls by name (without
// regard to case) and sets captions, bound columns and visibility before a
// report is paginated.
//
// The file (src/reports/layouts/<name>.json, compiled in as a resource) is a
// JSON object; unknown keys are refused, so a misspelt one never goes unseen:
//   "name", "title" (the preview's caption), "maximized" (false),
//   "pageSize": "A4", "orientation": "portrait" | "landscape",
//   "margins": twips, or {"left","top","right","bottom"} (1440 each),
//   "width": the report's width (default: the printable width; a wider report
//            is printed scaled down to fit),
//   "font": {"name": "Arial", "size": 8.25, "bold" | "weight", "italic", "underline"},
//   "sections": [ { "name", "kind": "reportHeader" | "pageHeader" | "groupHeader" |
//       "detail" | "groupFooter" | "pageFooter" | "reportFooter",
//       "height", "canGrow" (true), "visible" (true),
//       "pageBreak": "none" | "before" | "after" | "beforeAndAfter",
//       "group": the column of a group header or footer,
//       "controls": [ { "type": "label" | "field" | "line" | "box" | "picture",
//           "name", "left", "top", "width", "height",
//           "caption" (labels), "field" and "format" (fields),
//           "aggregate": "sum" | "count", "over": "group" | "report" (fields),
//           "font" (parts given override the layout's), "align": "left" | "center" | "right",
//           "canGrow" (false), "wordWrap" (true), "visible" (true),
//           "color" and "fill" ("#RRGGBB"), "border" (true), "lineWidth" (15),
//           "image" (a resource or file), "sizeMode": "clip" | "stretch" | "zoom" } ] } ]
// Group levels run outermost first in the order of the group headers; group
// footers stand innermost first. Controls are drawn in their order in the
// band, so a box listed first lies behind the controls after it. A line goes
// from (left, top) to (left + width, top + height).

// A font as the layouts name it. The layouts name Windows fonts; the family
// actually used is platformFamily(), mapped in one place to metric-compatible
// fonts installed here, so positions in twips hold.
struct ReportFont
{
    QString name = QStringLiteral("Arial");
    double size = 8.25;  // points
    int weight = 400;    // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;

    bool bold() const { return weight >= 600; }
    // Size in twips (1 point = 20 twips).
    int sizeTwips() const { return qRound(size * 20.0); }
    // The installed family for a layout's font name.
    static QString platformFamily(const QString& designName);
    QString platformFamily() const { return platformFamily(name); }
};

enum class ReportControlKind { Label, Field, Line, Box, Picture };
enum class ReportAlign { Left, Center, Right };
// Running totals of a field: the sum or count of the rows printed so far in
// the current group (the innermost group around the band) or in the report.
enum class ReportAggregate { None, Sum, Count };
enum class ReportAggregateScope { Group, Report };

struct ReportControl
{
    ReportControlKind kind = ReportControlKind::Label;
    QString name;
    int left = 0, top = 0, width = 0, height = 0;

    QString caption;  // labels; "%p" page, "%P" page count, "%d" date of printing
    QString field;    // fields: the bound column, matched without regard to case
    QString format;   // fields: the format picture
    ReportAggregate aggregate = ReportAggregate::None;
    ReportAggregateScope aggregateScope = ReportAggregateScope::Group;

    ReportFont font;  // the layout's font unless the control names its own
    ReportAlign align = ReportAlign::Left;
    bool canGrow = false;
    bool wordWrap = true;
    bool visible = true;

    // Colours as 0xRRGGBB. Text and line colour; fill of boxes (and of a
    // label's background); no fill when unset.
    quint32 color = 0x000000;
    std::optional<quint32> fill;
    bool border = true;    // boxes: draw the frame
    int lineWidth = 15;    // lines and frames, twips
    QString image;         // pictures: a resource or file path
    enum class SizeMode { Clip, Stretch, Zoom } sizeMode = SizeMode::Zoom;

    bool hasText() const { return kind == ReportControlKind::Label || kind == ReportControlKind::Field; }
    int bottom() const { return top + height; }
};

enum class ReportBandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
enum class ReportPageBreak { None, Before, After, BeforeAndAfter };

struct ReportSection
{
    QString name;
    ReportBandKind kind = ReportBandKind::Detail;
    int height = 0;
    bool canGrow = true;  // the band grows when its controls do
    bool visible = true;  // a hidden band prints nothing and takes no room
    ReportPageBreak pageBreak = ReportPageBreak::None;
    QString groupField;   // group header and footer: the column whose change opens a group
    QList<ReportControl> controls;

    ReportControl* control(const QString& name);
    const ReportControl* control(const QString& name) const;
};

struct ReportLayout
{
    QString name;
    QString title;           // caption of the preview window
    bool maximized = false;  // the preview opens maximised
    bool landscape = false;  // A4 in portrait or landscape
    int marginLeft = 1440, marginTop = 1440, marginRight = 1440, marginBottom = 1440;
    int width = 0;           // the report's width; 0: the page's printable width
    ReportFont font;         // for controls that name no font
    QList<ReportSection> sections;  // in print order

    // A4 in twips, in the layout's orientation.
    int pageWidth() const;
    int pageHeight() const;
    int printableWidth() const { return pageWidth() - marginLeft - marginRight; }
    int printableHeight() const { return pageHeight() - marginTop - marginBottom; }
    int reportWidth() const { return width > 0 ? width : printableWidth(); }

    ReportSection* section(const QString& name);
    const ReportSection* section(const QString& name) const;
    // The group columns, outermost first.
    QStringList groupFields() const;

    // Reads a layout from its JSON text. Throws KavError naming `source` on a
    // malformed file, an unknown kind, or inconsistent groups.
    static ReportLayout fromJson(const QByteArray& json, const QString& source = QString());
    // Reads a layout file (a path or a ":/reports/..." resource). Throws KavError.
    static ReportLayout load(const QString& path);
};
