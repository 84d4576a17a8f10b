#pragma once
#include <QString>

// A database file's trouble (damaged, read-only, a full or failing disk) met
// by a statement is told to the user as a save tells it (the standard error
// box, which names the file and what to do), wherever the statement ran: a
// window reading its rows as it opens, a list reading its next page, a name
// looked up for a box. The statement's caller may tell it itself (a save
// does); a trouble no box has told by the time the action that met it is
// over is shown then, once. Troubles met on other threads are left to the
// thread's owner, who reports them.
namespace FileTroubleNotice {
// Installs the notice on the database layer (once).
void install();
// A box shown with this text, for as long as it is open: the troubles it
// names are told, and while it tells one, what is read behind it (a list
// painted again) is not told again.
class Box
{
public:
    explicit Box(const QString& prompt);
    ~Box();
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    // The box tells a trouble that a box has told already while the same
    // window opens (see Opening), or earlier in the same action (one click:
    // a save's later steps and the window read again after its error meet
    // the same damage): it is not shown again.
    bool repeated() const { return m_repeated; }

private:
    bool m_tells = false;
    bool m_repeated = false;
};

// A window being opened (from a menu, by its name). What it meets is told
// once: a second box telling the same trouble meanwhile is not shown, and a
// trouble met and not told by the window is told when the opening ends. The
// opener asks troubleMet() whether the window met one, and then does not
// open it. Openings nest: the outermost tells and clears.
class Opening
{
public:
    Opening();
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    // A trouble was met, told or not, since the outermost opening began.
    bool troubleMet() const;
};
}
