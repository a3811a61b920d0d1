/*
 * Reads, writes and queries JSON for the court exchange. Incoming text passes a nesting check
 * before the parser sees it, and failures of either come out as EColareJson. Writing walks the
 * value recursively and appends to a single output string, while the path functions step through
 * object members one name at a time. The conversions at the end turn a found value into text or a
 * 64-bit integer.
 */
#include "court/client/transport/ColareJson.h"

#include <QStringList>

#include <limits>

namespace {

void EscreverTexto(const std::string &utf8, QString &saida) {
    saida += QLatin1Char('"');
    const QString texto = QString::fromStdString(utf8);
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u'"')
            saida += QStringLiteral("\\\"");
        else if (u == u'\\')
            saida += QStringLiteral("\\\\");
        else if (u < 32 || u > 127)
            // UTF-16 units, so characters beyond the BMP come out as their surrogate pair.
            saida += QStringLiteral("\\u%1").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0'));
        else
            saida += c;
    }
    saida += QLatin1Char('"');
}

// Recurses once per level of nesting. Members come out in the order the value holds them, and an
// empty object or array gives just its two brackets.
void EscreverValor(const TJson &v, QString &saida) {
    switch (v.type()) {
    case TJson::value_t::object: {
        saida += QLatin1Char('{');
        bool primeiro = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!primeiro)
                saida += QLatin1Char(',');
            primeiro = false;
            EscreverTexto(it.key(), saida);
            saida += QLatin1Char(':');
            EscreverValor(it.value(), saida);
        }
        saida += QLatin1Char('}');
        break;
    }
    case TJson::value_t::array: {
        saida += QLatin1Char('[');
        bool primeiro = true;
        for (const auto &e : v) {
            if (!primeiro)
                saida += QLatin1Char(',');
            primeiro = false;
            EscreverValor(e, saida);
        }
        saida += QLatin1Char(']');
        break;
    }
    case TJson::value_t::string:
        EscreverTexto(v.get_ref<const std::string &>(), saida);
        break;
    // Numbers, booleans and null hold no text to escape, so the library's own form serves.
    default:
        saida += QString::fromStdString(v.dump());
        break;
    }
}

// The deepest nesting of arrays and objects in the text, strings skipped; stops counting past
// `limite` (the parser and the writers recurse per level, so deeper texts are refused before).
int Profundidade(const QByteArray &texto, int limite) {
    // For [{"a":"]"}] the level goes 1, 2, the bracket inside the string is ignored, and the
    // result is 2.
    int nivel = 0, maior = 0;
    bool emTexto = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (emTexto) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                emTexto = false;
            continue;
        }
        if (c == '"') {
            emTexto = true;
        } else if (c == '[' || c == '{') {
            maior = qMax(maior, ++nivel);
            // With a limit of 64 the 65th open level returns 65 at once, leaving the rest unread.
            if (maior > limite)
                return maior;
        } else if ((c == ']' || c == '}') && nivel > 0) {
            --nivel;
        }
    }
    return maior;
}

} // namespace

TJson TColareJson::Ler(const QByteArray &utf8) {
    if (Profundidade(utf8, kProfundidadeMaxima) > kProfundidadeMaxima)
        throw EColareJson(QStringLiteral("O texto recebido tem mais de %1 níveis de listas ou objetos "
                                         "aninhados e não foi lido.")
                              .arg(kProfundidadeMaxima));
    try {
        return TJson::parse(utf8.constBegin(), utf8.constEnd());
    } catch (const TJson::exception &) {
        throw EColareJson(QStringLiteral("O texto recebido não é um JSON válido."));
    }
}

QString TColareJson::Escrever(const TJson &valor) {
    QString saida;
    EscreverValor(valor, saida);
    return saida;
}

QString TColareJson::Formatar(const TJson &valor) {
    // Non-ASCII characters stay readable here, and invalid UTF-8 is replaced instead of raising.
    return QString::fromStdString(valor.dump(4, ' ', false, TJson::error_handler_t::replace));
}

// For {"arquivo":{"id":7}}, "arquivo.id" steps into the object and returns the 7. The result
// refers into `raiz`, which must outlive it. A member whose own name contains a dot cannot be
// reached.
const TJson &TColareJson::Caminho(const TJson &raiz, const QString &caminho) {
    const TJson *atual = &raiz;
    for (const QString &passo : caminho.split(QLatin1Char('.'))) {
        const std::string chave = passo.toStdString();
        // The const operator[] below does not tolerate a missing key, so presence is tested first.
        if (!atual->is_object() || !atual->contains(chave))
            throw EColareJson(QStringLiteral("O valor \"%1\" não foi encontrado no JSON.").arg(caminho));
        atual = &(*atual)[chave];
    }
    return *atual;
}

// Follows the same steps as Caminho without raising; a member that is present but null still
// counts as existing.
bool TColareJson::ExisteCaminho(const TJson &raiz, const QString &caminho) {
    const TJson *atual = &raiz;
    for (const QString &passo : caminho.split(QLatin1Char('.'))) {
        const std::string chave = passo.toStdString();
        if (!atual->is_object() || !atual->contains(chave))
            return false;
        atual = &(*atual)[chave];
    }
    return true;
}

QString TColareJson::Texto(const TJson &valor) {
    if (valor.is_string())
        return QString::fromStdString(valor.get_ref<const std::string &>());
    // Without this case dump() would give the word "null".
    if (valor.is_null())
        return {};
    if (valor.is_structured())
        return Escrever(valor);
    return QString::fromStdString(valor.dump());
}

qint64 TColareJson::Inteiro(const TJson &valor, const QString &nome) {
    // numbers beyond 64 signed bits are refused, never wrapped or cast out of range
    if (valor.is_number_unsigned()) {
        if (valor.get<quint64>() <= quint64(std::numeric_limits<qint64>::max()))
            return qint64(valor.get<quint64>());
    } else if (valor.is_number_integer()) {
        return valor.get<qint64>();
    }
    if (valor.is_number_float()) {
        const double d = valor.get<double>();
        // The range is checked before the cast, which is undefined outside it. The upper bound is
        // 2^63 and excluded, since a double cannot hold 2^63 - 1. So 12.0 gives 12, while 12.5
        // fails the round trip and is refused.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 &&
            d == static_cast<double>(static_cast<qint64>(d)))
            return static_cast<qint64>(d);
    }
    if (valor.is_string()) {
        bool ok = false;
        // " 42 " gives 42; an empty text, "4.2" or a number too large leaves ok false and ends in
        // the throw.
        const qint64 n = QString::fromStdString(valor.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    throw EColareJson(QStringLiteral("O valor de \"%1\" não é um número inteiro válido.").arg(nome));
}
