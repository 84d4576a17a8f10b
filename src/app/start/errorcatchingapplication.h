#pragma once
#include <QApplication>

// The program's application object. An error that a click, key, timer or
// queued call lets escape its handler (a KavError, or any std::exception)
// would otherwise end the program, with whatever the clerk had typed in
// every window. Here it is told in the standard error box, the event counts
// as handled, and the program goes on; what the handler was writing was
// rolled back by its transaction's guard as the error passed. Windows still
// catch what they can tell better themselves: this is the net under them.
class ErrorCatchingApplication : public QApplication
{
public:
    ErrorCatchingApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
