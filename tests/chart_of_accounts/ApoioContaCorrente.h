#pragma once
// Helpers of the breakdown tests: lists of names and fragments written by hand, and a data access for
// rules objects whose breakdowns the tests ask.
#include "support/FakePCASPDataAccess.h"

#include <QStringList>

inline QStringList Nomes(const char *lista) {
    QStringList r;
    for (const QString &n : QString::fromLatin1(lista).split(QLatin1Char(',')))
        r << n.trimmed();
    return r;
}

// The plain columns of CONDIA_TCE for a list of names, joined as a fragment.
inline QString Colunas(const char *lista) {
    QStringList r;
    for (const QString &n : Nomes(lista))
        r << QStringLiteral("CONDIA_TCE.") + n;
    return r.join(QLatin1Char(','));
}

// Items of a fragment: its commas outside parentheses and quotes.
inline QStringList Itens(const QString &fragmento) {
    QStringList r;
    QString atual;
    int nivel = 0;
    bool aspas = false;
    for (const QChar c : fragmento) {
        if (c == QLatin1Char('\''))
            aspas = !aspas;
        else if (!aspas && c == QLatin1Char('('))
            ++nivel;
        else if (!aspas && c == QLatin1Char(')'))
            --nivel;
        if (c == QLatin1Char(',') && nivel == 0 && !aspas) {
            r << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    r << atual.trimmed();
    return r;
}

// One client record (with its company number, the MG special entity being 12345678/0001-90) and a
// state that keeps its own plan.
inline std::shared_ptr<TFakePCASPDataAccess> DadosContaCorrente(const char *cgc = "99999999/0001-00") {
    using TBase = TFakePCASPDataAccess::TBase;
    auto d = std::make_shared<TFakePCASPDataAccess>();
    d->Responder(TBase::Principal, QStringLiteral("count(CGC)"), {QStringLiteral("COUNT")}, {{1}});
    d->Responder(TBase::Principal, QStringLiteral("select cgc"), {QStringLiteral("CGC")},
                 {{QString::fromLatin1(cgc)}});
    d->Responder(TBase::Principal, QStringLiteral("from config_quva"), {QStringLiteral("VALOR")},
                 {{QStringLiteral("12345678/0001-90")}});
    d->Responder(TBase::PCASP, QStringLiteral("UTILIZA_RECEITA_PADRAO"),
                 {QStringLiteral("UTILIZA_RECEITA_PADRAO"), QStringLiteral("UTILIZA_DESPESA_PADRAO"),
                  QStringLiteral("UTILIZA_PLANO_PADRAO")},
                 {{QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N")}});
    return d;
}
