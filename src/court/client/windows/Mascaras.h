/*
 * Gives callers one interface for both kinds of number, so that code which formats, strips or
 * validates need not know which one it handles. The factory hands out a fresh shared object on
 * each call.
 */
#pragma once
// Input masks of Brazilian taxpayer numbers: the CNPJ of a company ("99.999.999/9999-99") and the
// CPF of a person ("999.999.999-99"), formatted progressively while typed and checked by their two
// check digits. Stateless.
#include <QString>
#include <memory>

class IMascara {
public:
    virtual ~IMascara() = default;
    // Accepts partial input and may end in a separator; it does not check the number.
    virtual QString Formatar(const QString &texto) const = 0;
    virtual QString ApenasNumeros(const QString &texto) const = 0;
    // True just for a complete number; partial input is false, so this suits a finished entry
    // rather than each keystroke.
    virtual bool IsValido(const QString &texto) const = 0;
    virtual int TamanhoFormatado() const = 0;
    virtual int TamanhoSemFormatacao() const = 0;
    virtual QString MascaraFormatada() const = 0;
    virtual QString MascaraSemFormatacao() const = 0;
};

// The formatted size is 14 digits plus 4 separators, and has to agree with the mask text and with
// the groups used in formatting.
class TMascaraCNPJ : public IMascara {
public:
    QString Formatar(const QString &texto) const override;
    QString ApenasNumeros(const QString &texto) const override;
    bool IsValido(const QString &texto) const override;
    int TamanhoFormatado() const override { return 18; }
    int TamanhoSemFormatacao() const override { return 14; }
    QString MascaraFormatada() const override { return QStringLiteral("99.999.999/9999-99"); }
    QString MascaraSemFormatacao() const override { return QStringLiteral("99999999999999"); }
};

// The formatted size, 11 digits plus 3 separators, is 14, the same as a bare CNPJ, so length alone
// does not tell the two apart.
class TMascaraCPF : public IMascara {
public:
    QString Formatar(const QString &texto) const override;
    QString ApenasNumeros(const QString &texto) const override;
    bool IsValido(const QString &texto) const override;
    int TamanhoFormatado() const override { return 14; }
    int TamanhoSemFormatacao() const override { return 11; }
    QString MascaraFormatada() const override { return QStringLiteral("999.999.999-99"); }
    QString MascaraSemFormatacao() const override { return QStringLiteral("99999999999"); }
};

class TMascaraFactory {
public:
    static std::shared_ptr<IMascara> CNPJ() { return std::make_shared<TMascaraCNPJ>(); }
    static std::shared_ptr<IMascara> CPF() { return std::make_shared<TMascaraCPF>(); }
};
