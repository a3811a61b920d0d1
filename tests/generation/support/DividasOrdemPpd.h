#pragma once
// Four debts of the register whose PPD order tells the readings apart: two descriptions, four kinds and
// four laws whose dates run against their numbers; and the description, type and law of each PPD record.
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <functional>

inline void InsereDividasParaOrdemPpd(const std::function<void(const QString &)> &exec) {
    // number, description, kind, law and its date
    const struct {
        int coddic;
        const char *descricao, *tipo;
        int lei;
        const char *data;
    } dividas[] = {{1, "DIVIDA B", "01", 1, "2010-01-01"},
                   {2, "DIVIDA A", "04", 2, "2011-01-01"},
                   {3, "DIVIDA A", "03", 5, "2012-01-01"},
                   {4, "DIVIDA A", "02", 7, "2009-01-01"}};
    for (const auto &d : dividas)
        exec(QStringLiteral(
                 "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, TPLANCAMENTO, LEI, "
                 "DTLEI, VLSALDOANT, VLCONTRATO) VALUES (1, %1, %1, 1, '%2', '%3', %4, '%5', 10.00, 0)")
                 .arg(d.coddic)
                 .arg(QLatin1String(d.descricao), QLatin1String(d.tipo))
                 .arg(d.lei)
                 .arg(QLatin1String(d.data)));
}

// The description, type and law of the first four records of a PPD file.
inline QStringList DescricaoTipoLeiPpd(const QStringList &l) {
    QStringList lidos;
    for (int i = 0; i < 4 && i < l.size(); ++i)
        lidos << l[i].mid(10, 200).trimmed() + u' ' + l[i].mid(210, 2) + u' ' + l[i].mid(212, 10);
    return lidos;
}
