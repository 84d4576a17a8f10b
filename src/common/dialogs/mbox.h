#pragma once
#include <QColor>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QLabel;
namespace Ui { class MBox; }

// The system's own message box: a borderless box with a colour-graded title
// strip, a word-wrapped prompt, a picture and one to three painted buttons.
// It lives for one question: set up, shown modally, and closed by the release
// of a mouse button on one of its buttons, or by Enter, which answers with
// its default button (the first unless set otherwise); Escape does nothing. It is centred over
// the window that asks (its parent), else on the screen.
class MBox : public QDialog
{
    Q_OBJECT
public:
    struct Colours
    {
        QColor background, gradientFirst, gradientLast, caption, prompt, light, shadow;
    };

    static constexpr int kWidth = 307;    // 4605 twips
    static constexpr int kHeight = 146;   // 2190 twips
    static constexpr int kButtonWidth = 76;
    static constexpr int kButtonHeight = 18;
    static constexpr int kButtonTop = 117;
    static constexpr int kStripHeight = 18;
    static constexpr int kPromptWidth = 249;
    static constexpr int kPromptMaxHeight = 78;
    static constexpr int kDefaultButton = 0;

    explicit MBox(QWidget* parent = nullptr);
    ~MBox() override;
    // The form's prompt, captions and buttons by their names (tests).
    const Ui::MBox& widgets() const { return *ui; }

    // Lays the box out for one question (colours, captions, buttons, picture,
    // prompt and title).
    void setup(const QString& prompt, int style, int buttons, int icon, const QString& title);
    // The button Enter answers with (0..2; set after setup): the one the
    // question names where it is asked.
    void setDefaultButton(int index) { m_default = index; }
    int defaultButton() const { return m_default; }
    // Index of the released button, -1 while none was released.
    int answer() const { return m_answer; }
    // The index of the button being held down, -1 when none.
    int pressedButton() const { return m_pressed; }

    // The colours of a style; a style outside 0..9 keeps the default
    // background and makes everything else black.
    static Colours colours(int style);
    // The colour of gradient row 0..17 (the title strip and every button).
    static QColor gradientRow(const Colours& c, int row);
    // Left edges of buttons 0..2 for the captions of a set (hidden buttons: -1).
    static std::array<double, 3> buttonLefts(const QStringList& captions);
    // Picture 1..9 (32 by 32); a null pixmap for any other number.
    static QPixmap picture(int icon);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int buttonIndex(QObject* watched) const;
    void paintStrip(QWidget* strip);
    void paintButton(QWidget* button, int index);
    void placeButton(int index, double left, int top);

    std::unique_ptr<Ui::MBox> ui;
    std::array<QWidget*, 3> m_buttons{};
    std::array<QLabel*, 3> m_captions{};
    std::array<double, 3> m_lefts{};
    Colours m_colours;
    int m_pressed = -1;
    int m_answer = -1;
    int m_default = kDefaultButton;
};
