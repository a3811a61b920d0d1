#pragma once
// The module's application object: an exception that leaves an event handler (a click, a key, a
// timer, the slot a signal runs) reaches the application-wide error handler, which shows its message,
// instead of ending the program with whatever the user was doing.
#include <QApplication>

class TAplicacaoZUVGO : public QApplication {
public:
    TAplicacaoZUVGO(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
