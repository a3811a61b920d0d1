/*
 * Keeps long-running code free of the window's widgets: the code reports through the abstract
 * interface, and the concrete class passes each report to a std::function taken at construction.
 * The callbacks are not replaced afterwards, so whatever they capture must outlive the handler.
 */
#pragma once
// Progress of a long operation told to whatever window shows it: texts and one switch forwarded
// to callbacks; an operation without its callback does nothing. User-interface thread only.
#include <QString>
#include <functional>
#include <memory>

class IProgressoHandler {
public:
    virtual ~IProgressoHandler() = default;
    virtual void SetInfo(const QString &texto) = 0;
    virtual void SetStatus(const QString &texto) = 0;
    virtual void SetTotal(const QString &texto) = 0;
    virtual void SetLog(const QString &texto) = 0; // one line; empty appends an empty line
    virtual void SetInfoStatusTotal(const QString &info, const QString &status, const QString &total) = 0;
    virtual void AtivarConfirmar(bool ativar) = 0;
};

class TProgressoHandler : public IProgressoHandler {
public:
    using TTexto = std::function<void(const QString &)>;
    using TChave = std::function<void(bool)>;

    // The four text callbacks share one type, so two swapped arguments still compile; the order is
    // info, status, total, log.
    TProgressoHandler(TTexto ProcInfo, TTexto ProcStatus, TTexto ProcTotal, TTexto ProcLog,
                      TChave AtivarConfirmar)
        : FSetInfo(std::move(ProcInfo)), FSetStatus(std::move(ProcStatus)), FSetTotal(std::move(ProcTotal)),
          FSetLog(std::move(ProcLog)), FAtivarConfirmar(std::move(AtivarConfirmar)) {}

    void SetInfo(const QString &t) override { Chamar(FSetInfo, t); }
    void SetStatus(const QString &t) override { Chamar(FSetStatus, t); }
    void SetTotal(const QString &t) override { Chamar(FSetTotal, t); }
    void SetLog(const QString &t) override { Chamar(FSetLog, t); }
    // Goes through the three setters in turn, so a missing callback drops its own text and the
    // other two still arrive.
    void SetInfoStatusTotal(const QString &info, const QString &status, const QString &total) override {
        SetInfo(info);
        SetStatus(status);
        SetTotal(total);
    }
    void AtivarConfirmar(bool a) override {
        if (FAtivarConfirmar)
            FAtivarConfirmar(a);
    }

private:
    // Calling an empty std::function throws std::bad_function_call; this test turns a missing
    // callback into no action.
    static void Chamar(const TTexto &f, const QString &t) {
        if (f)
            f(t);
    }
    TTexto FSetInfo, FSetStatus, FSetTotal, FSetLog;
    TChave FAtivarConfirmar;
};
