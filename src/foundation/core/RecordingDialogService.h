#pragma once
// A dialog service that shows nothing: it records every box and answers from a queue.
// Used by tests and by unattended runs.
#include "foundation/core/Dialogs.h"

#include <QList>
#include <QMutex>
#include <QQueue>

class TRecordingDialogService : public IDialogService {
public:
    struct TRegistro {
        TMsgDlgType Kind;
        QString Title;
        QString Text;
        TMsgDlgButtons Buttons;
        TMsgDlgBtn DefaultButton;
    };

    int Show(const TDialogRequest &request) override;

    // Answers are taken first in, first out. With the queue empty the answer is Yes when the box
    // has a Yes button, else the result of its first button.
    void QueueAnswer(int modalResult);
    QList<TRegistro> Registros() const;
    int Count() const;
    TRegistro Last() const; // raises EZuvError when nothing was shown
    void Clear();

    // Installs a new recording service for the current scope and restores the previous one after.
    class TScope {
    public:
        TScope();
        ~TScope();
        TScope(const TScope &) = delete;
        TScope &operator=(const TScope &) = delete;
        TRecordingDialogService &operator*() const { return *m_service; }
        TRecordingDialogService *operator->() const { return m_service.get(); }

    private:
        std::shared_ptr<TRecordingDialogService> m_service;
        std::shared_ptr<IDialogService> m_previous;
    };

private:
    mutable QMutex m_mutex;
    QList<TRegistro> m_registros;
    QQueue<int> m_respostas;
};
