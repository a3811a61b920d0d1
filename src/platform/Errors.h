#pragma once
// Base of every exception of the module: carries a Portuguese message for the user.
#include <QString>
#include <stdexcept>

class EZuvError : public std::runtime_error {
public:
    explicit EZuvError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString Message() const { return m_message; }
    // Class name as the old platform's exceptions report it (used in some messages).
    virtual QString ClassName() const { return QStringLiteral("Exception"); }

private:
    QString m_message;
};

// The silent abort: unwinds without showing anything.
class EAbort : public EZuvError {
public:
    EAbort() : EZuvError(QStringLiteral("Operation aborted")) {}
    QString ClassName() const override { return QStringLiteral("EAbort"); }
};

// Argument errors raised by helpers ("Value e Regex não podem ser vazios.", ...).
class EArgumentException : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EArgumentException"); }
};
