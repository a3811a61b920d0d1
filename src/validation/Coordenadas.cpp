// Coordinates of a place against the bounding box of its municipality (TABMUNICIPIO). "MG" keeps the
// bounds as positive magnitudes: there the range is -(maximum) to -(minimum) and a typed coordinate
// is negated before it is compared. The table holds one row per municipality code for the whole
// file, so it is read without the entity filter.
#include "foundation/core/Dialogs.h"
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"
#include "validation/VerificacoesCadastro.h"

#include <QScopeGuard>
#include <cmath>

namespace {

// A coordinate as typed, with a comma or a point as decimal separator.
double Coordenada(const QString &texto) {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(t));
    return v;
}

} // namespace

QString TVerificacoesCadastro::Intervalo(const QString &codigo, const QString &eixo, const QString &rotulo,
                                         const QString &prefixoErro) {
    if (codigo.trimmed().isEmpty())
        return {};
    const auto fecha = qScopeGuard([this] { FechaConexoes(); });
    const bool mg = UF() == QLatin1String("MG");
    const QString minimo = eixo + QStringLiteral("_MINIMA"), maximo = eixo + QStringLiteral("_MAXIMA");
    const QString limites =
        mg ? QStringLiteral("A.%1 * -1 AS INFERIOR, A.%2 * -1 AS SUPERIOR").arg(maximo, minimo)
           : QStringLiteral("A.%1 AS INFERIOR, A.%2 AS SUPERIOR").arg(minimo, maximo);
    try {
        TFDQuery q(m_conexao.get());
        q.SetSQL(QStringLiteral("SELECT ") + limites +
                 QStringLiteral(" FROM TABMUNICIPIO A WHERE A.CODIGO = :CODIGO"));
        q.ParamByName(QStringLiteral("CODIGO"), codigo.trimmed());
        q.Open();
        if (q.IsEmpty())
            return {};
        return rotulo + q.FieldByName(QStringLiteral("INFERIOR")).AsString() + QStringLiteral(" e ") +
               q.FieldByName(QStringLiteral("SUPERIOR")).AsString();
    } catch (const std::exception &e) { // also EZuvError, whose text is its message
        MostraMensagem(prefixoErro + QuebraLinha() + QString::fromUtf8(e.what()), TMsgDlgType::mtError, mbOK);
    }
    return {};
}

bool TVerificacoesCadastro::Permitida(const QString &codigo, const QString &coordenada, const QString &eixo,
                                      const QString &prefixoErro) {
    if (codigo.trimmed().isEmpty() || coordenada.trimmed().isEmpty())
        return true;
    const auto fecha = qScopeGuard([this] { FechaConexoes(); });
    try {
        double valor = Coordenada(coordenada);
        if (UF() == QLatin1String("MG"))
            valor = -valor;
        // Compared as doubles: the typed value is never rounded to the column's scale.
        TFDQuery q(m_conexao.get());
        q.SetSQL(QStringLiteral("SELECT FIRST 1 A.CODIGO FROM TABMUNICIPIO A WHERE A.CODIGO = :CODIGO "
                                "AND CAST(:VALOR AS DOUBLE PRECISION) BETWEEN A.%1_MINIMA AND A.%1_MAXIMA")
                     .arg(eixo));
        q.ParamByName(QStringLiteral("CODIGO"), codigo.trimmed());
        q.ParamByName(QStringLiteral("VALOR"), valor);
        q.Open();
        return !q.IsEmpty();
    } catch (const std::exception &e) { // also EZuvError, whose text is its message
        MostraMensagem(prefixoErro + QuebraLinha() + QString::fromUtf8(e.what()), TMsgDlgType::mtError, mbOK);
    }
    // A coordinate that could not be checked is not accepted, on either axis.
    return false;
}

QString TVerificacoesCadastro::GetIntervaloLatitude(const QString &CodCidade_IBGE) {
    return Intervalo(CodCidade_IBGE, QStringLiteral("LATITUDE"), QStringLiteral("Latitude entre: "),
                     QStringLiteral("Erro ao buscar intervalo de latitude! "));
}

QString TVerificacoesCadastro::GetIntervaloLongitude(const QString &CodCidade_IBGE) {
    return Intervalo(CodCidade_IBGE, QStringLiteral("LONGITUDE"), QStringLiteral("Longitude entre: "),
                     QStringLiteral("Erro ao buscar intervalo de longitude! "));
}

bool TVerificacoesCadastro::LatitudePermitida(const QString &CodCidade_IBGE, const QString &Latitude) {
    return Permitida(CodCidade_IBGE, Latitude, QStringLiteral("LATITUDE"),
                     QStringLiteral("Erro ao verificar se a latitude está dentro do intervalo permitido! "));
}

bool TVerificacoesCadastro::LongitudePermitida(const QString &CodCidade_IBGE, const QString &Longitude) {
    return Permitida(CodCidade_IBGE, Longitude, QStringLiteral("LONGITUDE"),
                     QStringLiteral("Erro ao verificar se a longitude esta dentro do intervalo permitido! "));
}
