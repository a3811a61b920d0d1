#pragma once
// Named values of a window or data module, kept as text under lower-cased names.
#include <QString>
#include <memory>

class IParametros {
public:
    virtual ~IParametros() = default;
    // Each Add replaces an earlier value of the same name. Booleans are stored as "S"/"N".
    virtual IParametros &Add(const QString &nome, const QString &valor) = 0;
    virtual IParametros &Add(const QString &nome, int valor) = 0;
    virtual IParametros &Add(const QString &nome, bool valor) = 0;
    // Keeps a string literal from being taken as a Boolean.
    IParametros &Add(const QString &nome, const char *valor) { return Add(nome, QString::fromUtf8(valor)); }
    virtual QString AsString(const QString &nome) const = 0; // "" when absent
    virtual int AsInteger(const QString &nome) const = 0;    // -1 when absent or not a number
    virtual bool AsBoolean(const QString &nome) const = 0;   // trimmed, upper-cased value is "S"
    virtual bool Existe(const QString &nome) const = 0;
    virtual void Clear() = 0;
    virtual int Count() const = 0;
};

class TParametros {
public:
    static std::shared_ptr<IParametros> New();
};
