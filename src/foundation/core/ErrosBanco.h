#pragma once
// Database errors in Portuguese, the model exceptions and the application-wide error handler.
#include "platform/Errors.h"

#include <QString>
#include <exception>
#include <functional>
#include <optional>

class TFDConnection;

// The Portuguese text for a known database error (unique key, deadlock or lock conflict, foreign
// key, missing value, unknown column, locked or damaged database); nothing for any other text.
std::optional<QString> TraduzErroBanco(const QString &mensagem);
// Shows the Portuguese text of a known database error through the dialog service and returns true;
// returns false (showing nothing) for any other text.
bool TrataErroBanco(const QString &mensagem);
// The Portuguese text for a database error that TraduzErroBanco does not know: what kind of failure
// it was (a stored text that is no number or date, a text too long for its column, several rows where
// one was expected, a value too large, a missing table) or a plain database failure, followed by the
// engine's own text as the detail for the support. `conexaoPerdida` (EDbError::IsConnectionLost, which
// knows the engine's codes as well as its words) tells a lost connection instead.
QString TextoErroBancoDetalhado(const QString &mensagem, bool conexaoPerdida = false);

// A model could not write its data into a dataset.
class ESaveToDataSet : public EZuvError {
public:
    ESaveToDataSet(const QString &errorMessage, const QString &className, const QString &errorClassName);
    QString ClassName() const override { return QStringLiteral("ESaveToDataSet"); }
};

// A model could not read its data from a dataset.
class ELoadFromDataSet : public EZuvError {
public:
    ELoadFromDataSet(const QString &errorMessage, const QString &className);
    QString ClassName() const override { return QStringLiteral("ELoadFromDataSet"); }
};

// The application-wide error handler. Qt has no handler of its own for exceptions that leave an
// event handler: the application object routes them here (its notify override calls Executar or
// AppException), and so do the places that run user actions.
class TfrmAppException {
public:
    TfrmAppException() = delete;

    // Marks the handler as installed (idempotent).
    static void Instalar();
    static bool Instalado();

    // Shows the error: EAbort shows nothing; database texts are translated (an engine text that has
    // no translation is told in Portuguese with the engine's text as its detail), platform texts go
    // through the platform translator when one is set. After a lost connection the main connection
    // is opened again.
    static void AppException(const std::exception &e);
    static void AppException(std::exception_ptr e);
    // Runs fn; an exception is handled as above. Returns true when fn ended normally.
    static bool Executar(const std::function<void()> &fn);

    // The text that AppException would show ("" for EAbort).
    static QString TextoErro(const std::exception &e);

    // The main connection to re-open after a lost connection (set by the main data module).
    static void SetConexaoPrincipal(TFDConnection *conexao);
    static TFDConnection *ConexaoPrincipal();
    // Translation of the platform's English messages (the shell's table); empty: shown as they are.
    static void SetTradutorPlataforma(std::function<QString(const QString &)> tradutor);

    // Text shown after a lost connection.
    static QString MensagemConexaoPerdida();
};
