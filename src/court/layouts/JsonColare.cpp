/*
 * Reads typed values out of dataset rows and turns them into keys of a JSON body, so that nulls,
 * dates, whole numbers and document kinds reach the court in one form. The functions keep no state
 * between calls, but those that walk a dataset move its cursor and leave it at the end. A value
 * that cannot be used ends in a raised EZuvError, in an error reported through the caller's
 * callback, or in an empty result that leaves the key out.
 */
#include "court/layouts/JsonColare.h"

#include <QRegularExpression>

#include "court/client/transport/ColareTransmissor.h"
#include "foundation/utils/Utils.h"

namespace jsoncolare {

std::string Utf8(const QString &s) {
    return s.toStdString();
}

QString Texto(TClientDataSet &q, const char *campo) {
    return q.FieldByName(QLatin1String(campo)).AsString();
}

// Null and blank differ here: a null field gives 0, while an empty text that is not null fails the
// conversion and raises. " 12 " gives 12 and "12.5" raises.
qint64 Inteiro(TClientDataSet &q, const char *campo) {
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

qint64 InteiroOuZero(const QString &texto) {
    return texto.trimmed().toLongLong();
}

TJson Numero(const Currency &c) {
    const double d = c.ToDouble();
    // The round trip through qint64 tells whole values apart: 1500.00 comes back equal and is
    // written as 1500, while 10.25 truncates to 10, differs and is written as a double.
    const qint64 inteiro = static_cast<qint64>(d);
    if (static_cast<double>(inteiro) == d)
        return inteiro;
    return d;
}

TJson Numero(TClientDataSet &q, const char *campo) {
    return Numero(q.FieldByName(QLatin1String(campo)).AsCurrency());
}

std::optional<std::string> Data(const TField &f) {
    if (f.IsNull())
        return std::nullopt;
    const QDate d = f.AsDate();
    if (TDateUtils::IsEmpty(d))
        return std::nullopt;
    return Utf8(TColareUtils::ToDataColare(d));
}

void DataOpcional(TJson &o, const char *chave, TClientDataSet &q, const char *campo) {
    if (auto d = Data(q.FieldByName(QLatin1String(campo))))
        o[chave] = *d;
}

bool DataObrigatoria(TJson &o, const char *chave, TClientDataSet &q, const char *campo,
                     const QString &registro, const TErroCampo &erro) {
    if (auto d = Data(q.FieldByName(QLatin1String(campo)))) {
        o[chave] = *d;
        return true;
    }
    // Callers may ignore the returned false when the callback counts errors, as the one from
    // TDMLayoutColare::ErroCampo does: the sender skips a row whose error count is not zero.
    erro(QStringLiteral("Data obrigatória não informada: %1.").arg(QLatin1String(chave)),
         registro + QStringLiteral(": o campo %1 (%2) está vazio; o registro não foi enviado.")
                        .arg(QLatin1String(campo), QLatin1String(chave)),
         QStringLiteral("Informe a data no cadastro de origem e envie o registro novamente."));
    return false;
}

bool Booleano(TClientDataSet &q, const char *campo) {
    const QString t = Texto(q, campo);
    return !t.isEmpty() && QStringLiteral("TtYy").contains(t.at(0));
}

int CodTipoEnvio(const QString &TipoEnvio, const QString &Motivo) {
    // A blank type with a reason filled in is not a first send: it goes on to toInt, which fails
    // on the empty text, and raises.
    if (TipoEnvio.trimmed().isEmpty() && Motivo.trimmed().isEmpty())
        return 1;
    bool ok = false;
    const int tipo = TipoEnvio.trimmed().toInt(&ok);
    if (!ok)
        throw EZuvError(QStringLiteral("\"%1\" não é um tipo de envio válido.").arg(TipoEnvio));
    return tipo;
}

void TipoEnvioEMotivo(TJson &o, const QString &TipoEnvio, const QString &Motivo) {
    const int tipo = CodTipoEnvio(TipoEnvio, Motivo);
    o["codTipoEnvio"] = tipo;
    if (tipo > 1)
        o["motivoAtualizacaoCorrecao"] = Utf8(Motivo.trimmed());
}

bool PrazoExecucao(TJson &o, TClientDataSet &q) {
    // The unit is set before the term is tested, so a row with "D" and a blank PRAZOEX leaves the
    // unit key in the object and returns false.
    const QString tipo = Texto(q, "PRAZOEXTP");
    if (Igual(tipo, "D"))
        o["codUnidadeMedidaPrazoExecucao"] = 1;
    else if (Igual(tipo, "M"))
        o["codUnidadeMedidaPrazoExecucao"] = 2;
    if (Texto(q, "PRAZOEX").trimmed().isEmpty())
        return false;
    o["prazoExecucao"] = Inteiro(q, "PRAZOEX");
    return true;
}

bool Igual(const QString &a, const char *b) {
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

std::optional<int> TipoDocumento(const QString &codtip) {
    const QString c = codtip.trimmed();
    if (c == QLatin1String("02"))
        return 1;
    if (c == QLatin1String("01"))
        return 2;
    return std::nullopt;
}

TJson QuadroSocietarioContratado(TClientDataSet &s) {
    TJson socios = TJson::array();
    for (s.First(); !s.Eof(); s.Next()) {
        TJson o = TJson::object();
        // A partner of another kind still enters the list, without the key codTipoDocumento.
        if (auto t = TipoDocumento(Texto(s, "CODTIP")))
            o["codTipoDocumento"] = *t;
        o["numeroDocumento"] = Utf8(Texto(s, "INSMF"));
        o["codTipoParticipacao"] = Inteiro(s, "CARGOSOCIO");
        socios.push_back(o);
    }
    return socios;
}

std::optional<int> CodUnidadeMedida(const QString &tcemtCod) {
    bool ok = false;
    const int n = tcemtCod.trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

TCertidoesFornecedor Certidoes(TClientDataSet &crc) {
    static const QRegularExpression reInss(QStringLiteral("certidão.*inss")),
        reFgts(QStringLiteral("certidão.*fgts")), reCndt(QStringLiteral("cndt"));
    // The optionals tell "not found yet" from "found with a blank number": the first matching row
    // wins even when its DOCNUMCRC is empty. One row may fill more than one of the three.
    std::optional<QString> inss, fgts, cndt;
    for (crc.First(); !crc.Eof(); crc.Next()) {
        const QString d = Texto(crc, "DESCCERTIDAO").toLower();
        const QString numero = Texto(crc, "DOCNUMCRC");
        if (!inss && reInss.match(d).hasMatch())
            inss = numero;
        if (!fgts && reFgts.match(d).hasMatch())
            fgts = numero;
        if (!cndt && reCndt.match(d).hasMatch())
            cndt = numero;
    }
    return {inss.value_or(QString()), fgts.value_or(QString()), cndt.value_or(QString())};
}

} // namespace jsoncolare
