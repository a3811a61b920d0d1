#pragma once
// The court's JSON: keys kept in the order written, a compact writer that escapes every character
// outside printable ASCII as "\u" + four hex digits, pretty-printing for display and path reads
// ("arquivo.id") that fail clearly when a value is missing.
#include "platform/Errors.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

using TJson = nlohmann::ordered_json;

class EColareJson : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EJSONException"); }
};

class TColareJson {
public:
    TColareJson() = delete;

    // Deeper texts are refused: nothing the court sends nests so far.
    static constexpr int kProfundidadeMaxima = 64;

    // Raises EColareJson "O texto recebido não é um JSON válido." on bad text, and a message of its
    // own for a text nested deeper than kProfundidadeMaxima.
    static TJson Ler(const QByteArray &utf8);
    static TJson Ler(const QString &texto) { return Ler(texto.toUtf8()); }

    // Compact form; characters below 32 or above 127 as \uXXXX (surrogate pairs beyond the BMP),
    // only '"' and '\' keep their short escapes.
    static QString Escrever(const TJson &valor);
    // Indent of 4, for showing to the user.
    static QString Formatar(const TJson &valor);

    // The value at a dotted path of object members; raises EColareJson naming the path when a
    // step is missing or is not an object.
    static const TJson &Caminho(const TJson &raiz, const QString &caminho);
    static bool ExisteCaminho(const TJson &raiz, const QString &caminho);
    // A text value as it stands, a number or Boolean as its JSON text, null as empty, an object
    // or array in the compact form.
    static QString Texto(const TJson &valor);
    static QString TextoCaminho(const TJson &raiz, const QString &caminho) {
        return Texto(Caminho(raiz, caminho));
    }
    // A value that can be a court key (of a send, of a file): a text or a whole number. A list, an
    // object, a truth value or null is none.
    static bool EhChave(const TJson &valor) { return valor.is_string() || valor.is_number_integer(); }
    // An integer number, or a text holding one; raises EColareJson otherwise.
    static qint64 Inteiro(const TJson &valor, const QString &nome);
};
