#pragma once
// The values of a dataset row as the court's JSON bodies carry them.
#include "court/client/transport/ColareJson.h"
#include "foundation/data/ClientDataSet.h"
#include "platform/Errors.h"

#include <optional>

namespace ValoresColare {

inline QString Texto(TClientDataSet &q, const char *campo) {
    return q.FieldByName(QLatin1String(campo)).AsString();
}

inline std::string Utf8(const QString &s) {
    return s.toStdString();
}

inline bool Igual(const QString &a, const char *b) {
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// A whole number of the field (0 for null); a text that is not one raises naming the field.
inline qint64 Inteiro(TClientDataSet &q, const char *campo) {
    TField f = q.FieldByName(QLatin1String(campo));
    if (f.IsNull())
        return 0;
    bool ok = false;
    const qint64 n = f.AsString().trimmed().toLongLong(&ok);
    if (!ok)
        throw EZuvError(QStringLiteral("O campo %1 não contém um número inteiro válido: \"%2\".")
                            .arg(QLatin1String(campo), f.AsString()));
    return n;
}

// A decimal as the court reads it: whole values without a fraction.
inline TJson Numero(TClientDataSet &q, const char *campo) {
    const double d = q.FieldByName(QLatin1String(campo)).AsCurrency().ToDouble();
    const qint64 inteiro = static_cast<qint64>(d);
    if (static_cast<double>(inteiro) == d)
        return inteiro;
    return d;
}

// `codTipoDocumento` of a register's kind: "02" a person (1), "01" a company (2).
inline std::optional<int> TipoDocumento(const QString &codtip) {
    if (codtip == QLatin1String("02"))
        return 1;
    if (codtip == QLatin1String("01"))
        return 2;
    return std::nullopt;
}

} // namespace ValoresColare
