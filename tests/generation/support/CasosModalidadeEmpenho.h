#pragma once
// The check of a commitment's modality read from its procurement text (LICIT): one commitment per case,
// each a record "10" and its source; a text that names no modality is written "00" and logged
// (M.EMP.0001) on its record "10". Shared by the exercises that read an auction and a trading session by
// their words.
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct TCasoModalidadeEmpenho {
    const char *licit;      // the procurement text
    const char *modalidade; // the record's modality
};

// `linhas`: the EMP file; `log`: the run's log rows ("code|kind|file|line|..."); `posicao`: where the
// modality stands in record "10".
inline void ConfereModalidadesDoEmpenho(const QStringList &linhas, const QStringList &log,
                                        const QList<TCasoModalidadeEmpenho> &casos, const QString &arquivo,
                                        int posicao) {
    QStringList modalidades, esperadas, semModalidade, logados;
    for (const QString &l : linhas)
        if (l.startsWith(u"10"))
            modalidades << l.mid(posicao, 2);
    for (int i = 0; i < casos.size(); ++i) {
        esperadas << QLatin1String(casos[i].modalidade);
        // two lines per commitment: its "10" and its source
        if (QLatin1String(casos[i].modalidade) == u"00")
            semModalidade << QStringLiteral("M.EMP.0001|E|%1|%2").arg(arquivo).arg(2 * i + 1);
    }
    EXPECT_EQ(modalidades, esperadas);
    for (const QString &r : log.filter(QStringLiteral("M.EMP.0001")))
        logados << r.section(u'|', 0, 3);
    EXPECT_EQ(logados, semModalidade);
}
