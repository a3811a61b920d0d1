/*
 * Picks the list file for a state and exercise. The bundled text is parsed once, on the first call
 * of Instancia, into branches kept in file order, which Arquivo then searches from the top.
 */
#include "catalogues/RamosCatalogo.h"

#include "platform/Errors.h"

#include <QFile>
#include <QRegularExpression>

const TRamosCatalogo &TRamosCatalogo::Instancia() {
    static const TRamosCatalogo ramos = [] {
        QFile f(QStringLiteral(":/catalogues/data/ramos.txt"));
        if (!f.open(QIODevice::ReadOnly))
            throw EZuvError(QStringLiteral("Lista de catálogo não encontrada: ramos.txt"));
        return Ler(QString::fromUtf8(f.readAll()));
    }();
    return ramos;
}

TRamosCatalogo TRamosCatalogo::Ler(const QString &texto) {
    TRamosCatalogo r;
    static const QRegularExpression espacos(QStringLiteral("\\s+"));
    static const QRegularExpression cond(QStringLiteral("^(\\d{4})?(\\.\\.)?(\\d{4})?$"));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int n = 0; n < linhas.size(); ++n) {
        const QString l = linhas[n].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const QStringList p = l.split(espacos);
        // value(1) gives an empty text for a one-word line, so matching may come before the size
        // check.
        const auto m = cond.match(p.value(1));
        if (p.size() != 3 || (p[1] != QLatin1String("*") && !m.hasMatch()))
            throw EZuvError(QStringLiteral("ramos.txt, linha %1: ramo inválido").arg(n + 1));
        TRamo ramo{p[0], 0, 0, p[2]};
        if (p[1] != QLatin1String("*")) {
            // "2019" gives 2019 for both limits, "..2021" gives 0 and 2021, and "2023.." gives
            // 2023 and 0: an empty capture converts to 0, which Arquivo reads as no limit.
            const bool faixa = !m.captured(2).isEmpty();
            ramo.Desde = m.captured(1).toInt();
            ramo.Ate = faixa ? m.captured(3).toInt() : ramo.Desde;
        }
        r.m_ramos << ramo;
    }
    return r;
}

QString TRamosCatalogo::Arquivo(const QString &uf, int exercicio) const {
    for (const TRamo &r : m_ramos)
        if (r.UF == uf && (!r.Desde || exercicio >= r.Desde) && (!r.Ate || exercicio <= r.Ate))
            return r.Arquivo;
    return {};
}
