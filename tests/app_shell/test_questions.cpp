// Every question the program asks in a message box, with the button Enter
// answers it with. A plain Enter never deletes, overwrites, moves, sends or
// queues: such a question names "Tidak" (or "No", "Cancel") where it is
// asked. The program's sources are read for every call of the two boxes (and
// of the reference windows' question helper, and every question built as a
// notice for its window to ask); each question found must be in
// the table below with the answer its call names, and each row of the table
// must still be asked. A new question without its Enter answer, or with
// another than the table's, fails here.
#include "common/dialogs/dialogseam.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {
// One row of the table. The three texts are joined by row() and compared with the rows built from
// the sources, so each must match to the letter.
struct Question
{
    // Written with forward slashes, as the directory walk gives its paths:
    // "app/start/frmuser.cpp".
    const char* file;    // below src/
    // A prompt that begins with a text and goes on with values stands here with that first text
    // alone; blanks are single, because argumentsAt() folds them.
    const char* prompt;  // the first text of the prompt, else the prompt's expression
    // The caption, not a position. It must be one the call's own button set has, since
    // enterAnswer() looks it up there.
    const char* enter;   // the button Enter answers with
};

// "(caller)": a helper that asks what its callers pass; their calls are rows of their own.
const Question kQuestions[] = {
    {"app/start/frmuser.cpp", "Apakah data akan disimpan ?", "Ya"},
    {"app/start/frmuser.cpp", "Anda yakin mau menghapus data ini ?", "Tidak"},
    {"app/start/mdimain.cpp", "question", "No"},
    {"arrival/exchange/gendocumentlist.cpp", "GatewayHandOver::SendHereQuestion(GatewayHandOver::Kind::Rksp, *handedOn)", "Tidak"},
    {"arrival/jksp/frmdetjksp.cpp", "Apakah data akan disimpan ?", "Ya"},
    {"arrival/jksp/frmdetjksp.cpp", "Delete Detil ? ", "No"},
    {"arrival/jksp/jksprecord.cpp", "Dokumen JKSP belum lengkap.", "Ya"},
    {"arrival/lists/frmpindahbc10.cpp", "Anda yakin akan memindahkan data Nomor BC 1.0 ?", "Tidak"},
    {"arrival/rksp/frmrksp_bc10.cpp", "Apakah data nomor BC 1.0 akan disimpan ?", "Ya"},
    {"arrival/rksp/frmrksp_bc10.cpp", "Nomor BC 1.0 belum diisi.", "OK"},
    {"common/dialogs/askandrun.cpp", " no/tgl aju : ", "Tidak"},
    {"bayplan/windows/frmbkrbayplan.cpp", "Anda yakin akan menghapus data ini ?", "Tidak"},
    {"bayplan/windows/frmbkrbayplan.cpp", "Apakah Anda yakin mau menyimpan data ini ?", "Ya"},
    {"bayplan/windows/frmbkrbayplan.cpp", "Anda yakin menghapus detil barang ini beserta detil terkait lainnya ?", "Tidak"},
    {"bayplan/windows/frmdetilbayplan.cpp", "prompt", "Ya"},
    {"bayplan/windows/frmlihattransferbayplanbkr.cpp", "Data bayplan di disket akan ditransfer ke harddisk. Anda yakin ?", "Tidak"},
    {"bayplan/windows/frmtrans2diskbayplanbkr.cpp", "Anda yakin akan mentransfer %1 dokumen bayplan ke disket ?", "Tidak"},
    {"common/dialogs/entryrows.cpp", "Anda yakin mau menghapus data ini ?", "Tidak"},
    {"common/dialogs/entryrows.cpp", "Apakah data akan disimpan ?", "Ya"},
    {"common/dialogs/shownchecks.cpp", "Data belum disimpan.\r\nTutup tanpa menyimpan ?", "Tidak"},
    {"common/dialogs/shellservices.cpp", "Folder ini sudah berisi file bernama '", "No"},
    {"common/dialogs/shownotice.cpp", "n.text", "(caller)"},
    {"common/dialogs/shownotice.cpp", "q.text", "(caller)"},
    {"common/windows/frmsetadv.cpp", "Delete this setting ?", "No"},
    {"common/windows/frmsetting.cpp", "Anda ingin menyimpan setting ini ?", "Ya"},
    {"edi/comm/frmkom.cpp", "Anda ingin melakukan komunikasi ?", "Tidak"},
    {"gateway/gatewaysend.cpp", "kind.question", "No"},
    {"invoices/nota/frmnota.cpp", "Anda yakin mau menghapus data ini ?", "Tidak"},
    {"manifest/entry/frmcontainerv.cpp", "Benar akan dihapus?", "No"},
    {"manifest/entry/frmcontainerv.cpp", "Exit Container Form ?", "No"},
    {"manifest/entry/frmman_hs.cpp", "HS No sudah ada", "No"},
    {"manifest/entry/frmman_hs.cpp", "Hapus Hs ", "No"},
    {"manifest/entry/frmman_hs_cld.cpp", "Hapus HS Code ? ", "No"},
    {"manifest/entry/frmmanifest.cpp", "RKSP anda sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?", "No"},
    {"manifest/entry/frmmanifest_header.cpp", "ManifestCheckButton::resendQuestion(word)", "No"},
    {"manifest/entry/frmmanifest_save.cpp", "prompt", "No"},
    {"manifest/entry/manifestentrycontroller.cpp", "Yakin akan menghapus data ?", "No"},
    {"manifest/message/frmflatmanf.cpp", "Buat Flat Manifest \r\nNo.Aju : ", "No"},
    {"manifest/message/frmflatmanf.cpp", "GatewayHandOver::SendHereQuestion(handOverKind, *handedOn)", "Tidak"},
    {"manifest/message/frmflatmanfperubahan.cpp", "Benarkah dokumen ini akan dibuat Flatfile EDI?", "Cancel"},
    {"manifest/message/frmstatusdokumen.cpp", "Cancel Manifes Document?", "No"},
    {"manifest/message/manifestqueue.cpp", "Data Nomor Edi Dokumen tidak ada", "Abort"},
    {"manifest/print/manifestprint.cpp", "ManifestPrintRun::Question(group)", "OK"},
    {"ppkb/entry/frmppkbd.cpp", "Anda yakin akan menghapus data ini ?", "Tidak"},
    {"ppkb/entry/frmppkbd.cpp", "Apakah data akan disimpan ?", "Ya"},
    {"ppkb/entry/frmppkbd_fields.cpp", "Tanggal/jam permintaan %1 kurang dari 12 jam. Lanjut ?", "Ya"},
    {"ppkb/entry/frmppkbd_fields.cpp", "Tanggal/jam permintaan %1 kurang dari 12 jam. Lanjut ?", "Ya"},
    {"ppkb/message/frmlihattransferppkb.cpp", "Data PPKB di disket akan ditransfer ke harddisk. Anda yakin ?", "Tidak"},
    {"ppkb/message/frmtrans2diskppkb.cpp", "Anda yakin akan mentransfer %1 dokumen PPKB ke disket ?", "Tidak"},
    {"ppkb/record/ppkbsave.cpp", "Data PPKB belum lengkap. Anda tetap ingin menyimpannya ?", "Ya"},
    {"reference/companies/frm_shipping.cpp", "Hapus Partner ?", "No"},
    {"reference/companies/frmpartner.cpp", "Anda yakin mau menghapus data ini ?", "Tidak"},
    {"reference/companies/frmpartner.cpp", "Apakah data akan disimpan ?", "Ya"},
    {"reference/companies/frmpbm.cpp", "Anda yakin akan menyimpan data ini ?", "Ya"},
    {"reference/companies/frmpbm.cpp", "Anda yakin akan menghapus data ini ?", "Tidak"},
    {"reference/companies/frmshipper.cpp", "Delete this record ? ", "No"},
    {"reference/companies/frmshipping.cpp", "Anda yakin mau menghapus data agen sodravemi ini ?", "Tidak"},
    {"reference/companies/frmshipping.cpp", "Anda yakin akan menyimpan data ini ?", "Ya"},
    {"reference/ui/refui.cpp", "text", "(caller)"},
    {"reference/vessels/frmkapal.cpp", "Anda yakin mau menghapus data kapal ini ?", "Tidak"},
    {"reference/vessels/frmkapal.cpp", "Anda yakin menyimpan data ini ?", "Ya"},
    {"reference/vessels/frmkapal.cpp", "Data belum disimpan.\r\nTutup tanpa menyimpan ?", "Tidak"},
    {"reference/vessels/frmpesawat.cpp", "Anda yakin menghapus data kapal ini ?", "Tidak"},
    {"reference/vessels/frmpesawat.cpp", "Anda yakin menyimpan data ini ?", "Ya"},
    {"transfer/backupwindows/frmextimptjksp.cpp", "Success create file \r\n", "No"},
    {"transfer/backupwindows/frmextimptmanifest.cpp", "Hapus data setelah di Backup?", "No"},
    {"transfer/backupwindows/frmextimptmanifestimp.cpp", "Hapus data setelah di Restore?", "No"},
    {"transfer/backupwindows/frmextimptpkk.cpp", "Hapus data setelah di Backup?", "No"},
    {"transfer/backupwindows/frmextimptpkkimp.cpp", "Hapus data setelah di Restore?", "No"},
    {"transfer/backupwindows/frmpindah2.cpp", "Anda yakin akan memindahkan data dari modul sebelumnya ?", "Tidak"},
    {"transfer/diskette/frmangkattransfer.cpp", "Load ke temporary ?", "Yes"},
    {"transfer/diskette/frmangkattransfer.cpp", "question", "No"},
    {"transfer/diskette/frmlihattransfer.cpp", "Data RKSP/JKSP di disket akan ditransfer ke harddisk. Anda yakin ?", "Tidak"},
    {"transfer/diskette/frmtran2disc.cpp", "Transfer ", "Tidak"},
    {"transfer/diskette/frmtransman.cpp", "Transfer data ini ke disket ?", "No"},
};

// The calls that ask: the function, and where its prompt, button set and
// Enter answer stand among its arguments (the platform box keeps set and
// answer in its flags).
struct Asker
{
    // The name as calls write it, scope included. The search takes it whole and in these letters,
    // so a call spelled with another scope is not found under it.
    const char* name;
    // Positions counted from 0: for ShowMBox the prompt is the first argument, the set the third
    // and the Enter answer the sixth.
    int prompt, set, enter;
};
// Where set and enter are both 1, one flags argument holds the two, and enterAnswer() reads them
// out of its text. A new function that asks needs a row here before its questions are looked for.
const Asker kAskers[] = {{"ShowMBox", 0, 2, 5},         {"RefUi::ask", 0, 1, 3}, {"MsgBox", 0, 1, 1},
                         {"Notice::question", 0, 1, 4}, {"Notice::msgBox", 0, 1, 1}};

// The source with its comments blanked; strings and characters kept.
QString withoutComments(const QString& t)
{
    // The text is read from t and blanked in the copy. Blanks take the place of the comment's
    // characters one for one, so positions stay the same in both.
    QString out = t;
    for (qsizetype i = 0; i < t.size();) {
        const QChar c = t[i];
        // Literals are stepped over first, so that the two slashes in a text such as "a//b" do not
        // start a comment and blank the rest of its line.
        if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal.
            while (j < t.size() && t[j] != c)
                j += t[j] == u'\\' ? 2 : 1;
            i = j + 1;
        } else if (t.mid(i, 2) == QLatin1String("//")) {
            // Stops at the line's end without blanking it; the code on the next line stays apart
            // from this one.
            while (i < t.size() && t[i] != u'\n')
                out[i++] = u' ';
        } else if (t.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = t.indexOf(QLatin1String("*/"), i + 2);
            // A comment that is never closed runs to the end of the text.
            const qsizetype stop = end < 0 ? t.size() : end + 2;
            for (; i < stop; ++i)
                if (t[i] != u'\n')
                    out[i] = u' ';
        } else {
            ++i;
        }
    }
    return out;
}

// The arguments of the call whose opening parenthesis is just before `at`,
// each with its white space folded.
QStringList argumentsAt(const QString& t, qsizetype at)
{
    // Depth starts at 1 for the parenthesis already passed. A comma splits only at depth 1: in
    // "f(a, b), 3" behind that parenthesis, the first comma lies at depth 2 and stays in its
    // argument, and the second ends it.
    QStringList args;
    QString current;
    int depth = 1;
    for (qsizetype i = at; i < t.size(); ++i) {
        const QChar c = t[i];
        // A literal is copied in one piece, quotes included, so that commas and brackets in a
        // prompt neither split the argument nor change the depth.
        if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            while (j < t.size() && t[j] != c)
                j += t[j] == u'\\' ? 2 : 1;
            current += t.mid(i, j - i + 1);
            // Left on the closing quote; the loop's own step then passes it. Without this the
            // closing quote would be read as the start of another literal.
            i = j;
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        // The call's own closing parenthesis ends the last argument. A call with no arguments thus
        // gives one empty string, not an empty list.
        if (depth == 0) {
            args << current.simplified();
            break;
        }
        // The separating comma belongs to neither argument; deeper commas are kept as part of the
        // expression.
        if (c == u',' && depth == 1) {
            args << current.simplified();
            current.clear();
        } else {
            current += c;
        }
    }
    // When the text ends before the call is closed, only the arguments completed by a comma are
    // returned.
    return args;
}

// Turns a literal as the source spells it into the text the compiler makes of it, so that it
// compares with the table's prompt: the four characters \r\n become the two control characters.
QString unescaped(const QString& literal)
{
    QString out;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (literal[i] != u'\\' || i + 1 == literal.size()) {
            out += literal[i];
            continue;
        }
        const QChar e = literal[++i];
        // Other escapes give the character itself, which is right for an escaped quote or
        // backslash.
        out += e == u'r' ? QChar(u'\r') : e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
    }
    return out;
}

// The captions of the platform box's button set, in the order DefaultButton1 to DefaultButton3
// count them. An empty list means that the flags name none of these sets, and enterAnswer() then
// takes the call for a plain message.
QStringList msgBoxCaptions(const QString& flags)
{
    static const QList<std::pair<const char*, QStringList>> sets = {
        {"YesNoCancel", {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}},
        {"YesNo", {QStringLiteral("Yes"), QStringLiteral("No")}},
        {"OKCancel", {QStringLiteral("OK"), QStringLiteral("Cancel")}},
        {"AbortRetryIgnore", {QStringLiteral("Abort"), QStringLiteral("Retry"), QStringLiteral("Ignore")}},
        {"RetryCancel", {QStringLiteral("Retry"), QStringLiteral("Cancel")}},
    };
    // Each name is looked for as a whole word: "YesNo" is not found in "YesNoCancel", so the
    // result does not hang on the order of the sets.
    for (const auto& [name, captions] : sets)
        if (flags.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(name)))))
            return captions;
    return {};
}

// The Enter answer a call names: a caption, "(none)" when it names none, or
// "(caller)" when it passes on what its own caller names.
QString enterAnswer(const Asker& asker, const QStringList& args, bool* question)
{
    *question = false;
    // The platform box, shown at once or left as a notice.
    if (QLatin1String(asker.name) == QLatin1String("MsgBox") || QLatin1String(asker.name) == QLatin1String("Notice::msgBox")) {
        // The flags are read as source text, not as a value. "YesNo | DefaultButton2" gives the
        // captions Yes and No and the Enter answer "No".
        const QString flags = args.value(asker.set);
        const QStringList captions = msgBoxCaptions(flags);
        if (captions.isEmpty())
            return QString();
        *question = true;
        // DefaultButton counts from 1 and the captions from 0, hence the subtraction. A set
        // without a DefaultButton gives "(none)", which no row of the table holds, so such a call
        // fails the test.
        const QRegularExpressionMatch named = QRegularExpression(QStringLiteral("DefaultButton([123])")).match(flags);
        return named.hasMatch() ? captions.value(named.captured(1).toInt() - 1) : QStringLiteral("(none)");
    }
    // The set as a number or by its name (MBoxButtons::YaTidak).
    static const QHash<QString, int> setNames = {
        {QStringLiteral("MBoxButtons::OK"), MBoxButtons::OK}, {QStringLiteral("MBoxButtons::OKCancel"), MBoxButtons::OKCancel},
        {QStringLiteral("MBoxButtons::YaTidak"), MBoxButtons::YaTidak},
        {QStringLiteral("MBoxButtons::YaTidakBatal"), MBoxButtons::YaTidakBatal}};
    // Tells whether the button set is known from the source. It stays false when the argument is a
    // variable or some other expression.
    bool literalSet = false;
    int set = args.value(asker.set).toInt(&literalSet);
    // A named set is turned into its number through the program's own constants, so both spellings
    // lead to the same captions.
    if (!literalSet && setNames.contains(args.value(asker.set).trimmed())) {
        set = setNames.value(args.value(asker.set).trimmed());
        literalSet = true;
    }
    // The captions come from the program's own function, not from a copy here, so they follow a
    // change of the button sets.
    const QStringList captions = literalSet ? MBoxButtonCaptions(set) : QStringList();
    // A known set of fewer than two buttons leaves nothing to choose and is no question. An
    // unknown set goes on as one, since its buttons cannot be told from the call.
    if (literalSet && captions.size() < 2)
        return QString();
    *question = true;
    // The call ends before the Enter argument, so it names no answer: a ShowMBox call needs at
    // least six arguments to name one.
    if (args.size() <= asker.enter)
        return QStringLiteral("(none)");
    // The position of each answer among the captions; First and Ya both mean the first button.
    static const QHash<QString, int> names = {{QStringLiteral("MBoxDefault::First"), 0},
                                              {QStringLiteral("MBoxDefault::Ya"), 0},
                                              {QStringLiteral("MBoxDefault::Tidak"), 1},
                                              {QStringLiteral("MBoxDefault::Batal"), 2}};
    const QString named = args.value(asker.enter);
    // An Enter argument that is not one of these names, or a set that is not known, cannot be
    // turned into a caption. The call then counts as passing on its caller's choice and needs a
    // "(caller)" row.
    if (!names.contains(named) || !literalSet)
        return QStringLiteral("(caller)");
    // An answer the set has no button for gives "(none)": MBoxDefault::Batal is position 2, and a
    // set of Ya and Tidak ends at 1.
    return captions.value(names.value(named), QStringLiteral("(none)"));
}

// Both sides of the comparison go through here, so equal questions give equal lines. Line breaks
// in a prompt are spelled out, which keeps each question on one line of the failure text.
QString row(const QString& file, const QString& prompt, const QString& enter)
{
    return file + QStringLiteral(" | ") + QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"))
        + QStringLiteral(" | ") + enter;
}
}

class TestQuestions : public QObject
{
    Q_OBJECT
private slots:
    void everyQuestionNamesItsEnterAnswer();
};

// Works in three steps: collect a row for each question in the sources, compare them with the
// table in both directions, then hold the table's risky prompts to a refusing answer. A failed
// check ends the test, so a later step can rely on the earlier ones.
void TestQuestions::everyQuestionNamesItsEnterAnswer()
{
    // The environment variable, when set, goes before the path built into the test, so the sources
    // may lie elsewhere when it runs.
    const QString src = qEnvironmentVariable("KAV_SOURCE_DIR", QStringLiteral(KAV_SOURCE_TREE)) + QStringLiteral("/src");
    // Checked before the walk, with the path as the message: a wrong directory shows up here and
    // not as a table full of stale rows.
    QVERIFY2(QFile::exists(src + QStringLiteral("/common/dialogs/dialogseam.h")), qPrintable(src));

    QStringList found;
    QDirIterator files(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Comments go first; otherwise a call mentioned in one would count as a question.
        const QString text = withoutComments(QString::fromUtf8(f.readAll()));
        // The extra 1 drops the slash behind "src", which leaves the path in the form the table
        // uses.
        const QString file = path.mid(src.size() + 1);
        for (const Asker& asker : kAskers) {
            // The name may not follow a letter, digit, underscore, colon or dot. This keeps a
            // longer name that ends alike, a member call and a call in another scope from
            // matching.
            const QRegularExpression call(QStringLiteral("(?<![\\w:.])%1\\s*\\(")
                                              .arg(QRegularExpression::escape(QLatin1String(asker.name))));
            for (auto it = call.globalMatch(text); it.hasNext();) {
                // The match ends just behind the opening parenthesis, which is where argumentsAt()
                // starts to read.
                const QStringList args = argumentsAt(text, it.next().capturedEnd());
                // The declarations and definitions of the askers themselves.
                if (args.value(0).startsWith(QLatin1String("const ")))
                    continue;
                bool question = false;
                const QString enter = enterAnswer(asker, args, &question);
                if (!question)
                    continue;
                // The first literal in the prompt argument stands for the question, also when it
                // is wrapped in a call or joined with values. Without a literal the expression
                // itself is the text, such as "kind.question".
                const QRegularExpressionMatch literal =
                    QRegularExpression(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"")).match(args.value(asker.prompt));
                found << row(file, literal.hasMatch() ? unescaped(literal.captured(1)) : args.value(asker.prompt), enter);
            }
        }
    }

    QStringList listed;
    for (const Question& q : kQuestions)
        listed << row(QLatin1String(q.file), QString::fromUtf8(q.prompt), QLatin1String(q.enter));
    // The walk reached the questions at all.
    QVERIFY(found.size() > 60);

    // removeOne() takes away one equal row at a time, so repeats count: the two equal rows of
    // ppkb/entry/frmppkbd_fields.cpp need two such calls in that source. A changed Enter answer
    // leaves a row in both lists, the new one in missing and the old one in stale.
    QStringList missing = found, stale = listed;
    for (const QString& r : listed)
        missing.removeOne(r);
    for (const QString& r : found)
        stale.removeOne(r);
    // Checked before the stale rows, so a changed answer is reported with the row the source now
    // gives, ready to compare with the table.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("asked but not in the table (or with another Enter answer):\n")
                                           + missing.join(u'\n')));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("in the table but no longer asked so:\n") + stale.join(u'\n')));
    // A question that says it deletes, overwrites, moves, sends or queues
    // never answers Enter with the button that does it.
    const QRegularExpression risky(QStringLiteral("hapus|delete|kirim|transfer|pindah|mindah|timpa|replace|komunikasi|flat"),
                                   QRegularExpression::CaseInsensitiveOption);
    // Going through the table is enough, since the checks above have shown that it equals the
    // sources. Only the prompt is searched, not the path: "Load ke temporary ?" in
    // frmangkattransfer.cpp may keep "Yes".
    for (const Question& q : kQuestions) {
        const QString enter = QLatin1String(q.enter);
        if (QString::fromUtf8(q.prompt).contains(risky))
            QVERIFY2(enter == QLatin1String("Tidak") || enter == QLatin1String("No") || enter == QLatin1String("Cancel"),
                     q.prompt);
    }
}

// The test only reads source files and shows no window, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TestQuestions)
#include "test_questions.moc"
