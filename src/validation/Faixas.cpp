/*
 * Keeps a set of whole numbers as a list of closed ranges and answers membership, union,
 * difference and shifting on it. The constructor parses the text, and Normalizar then sorts and
 * merges the ranges. Contem and Sem depend on that order, so a method that adds ranges must
 * normalise before it returns.
 */
#include "validation/Faixas.h"

#include <QStringList>
#include <algorithm>

TFaixas::TFaixas(const char *lista) {
    const QStringList itens = QString::fromLatin1(lista).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &bruto : itens) {
        // Searching from position 1 lets "-5--2" parse as -5 to -2.
        const QString item = bruto.trimmed();
        // a leading minus is a sign, not a range
        const qsizetype hifen = item.indexOf(QLatin1Char('-'), 1);
        bool ok1 = true, ok2 = true;
        TFaixa f{};
        if (hifen < 0) {
            f.De = f.Ate = item.toLongLong(&ok1);
        } else {
            f.De = item.left(hifen).trimmed().toLongLong(&ok1);
            f.Ate = item.mid(hifen + 1).trimmed().toLongLong(&ok2);
        }
        Q_ASSERT_X(ok1 && ok2 && f.De <= f.Ate, "TFaixas", lista);
        m_faixas.append(f);
    }
    Normalizar();
}

void TFaixas::Normalizar() {
    std::sort(m_faixas.begin(), m_faixas.end(), [](const TFaixa &a, const TFaixa &b) { return a.De < b.De; });
    QVector<TFaixa> r;
    for (const TFaixa &f : m_faixas) {
        // The + 1 also joins neighbours: "5-7, 1-3, 4" ends as the single range 1-7. Sorting first
        // means that comparing with the last range is enough.
        if (!r.isEmpty() && f.De <= r.last().Ate + 1)
            r.last().Ate = std::max(r.last().Ate, f.Ate);
        else
            r.append(f);
    }
    m_faixas = std::move(r);
}

bool TFaixas::Contem(qint64 valor) const {
    // Finds the first range that starts after the value; the one before it is the sole candidate.
    // In "2-17, 19-21", 18 lands on 2-17 and fails its upper end.
    auto it = std::upper_bound(m_faixas.cbegin(), m_faixas.cend(), valor,
                               [](qint64 v, const TFaixa &f) { return v < f.De; });
    return it != m_faixas.cbegin() && valor <= std::prev(it)->Ate;
}

qint64 TFaixas::Tamanho() const {
    qint64 n = 0;
    for (const TFaixa &f : m_faixas)
        n += f.Ate - f.De + 1;
    return n;
}

TFaixas TFaixas::Com(const TFaixas &outras) const {
    TFaixas r = *this;
    r.m_faixas += outras.m_faixas;
    r.Normalizar();
    return r;
}

TFaixas TFaixas::Sem(const TFaixas &outras) const {
    TFaixas r;
    for (TFaixa f : m_faixas) {
        for (const TFaixa &s : outras.m_faixas) {
            if (s.Ate < f.De || s.De > f.Ate)
                continue;
            if (s.De > f.De)
                r.m_faixas.append({f.De, s.De - 1});
            // The rest of the range goes on after the removed part: 1-10 without 3-4 stores 1-2
            // and continues as 5-10. This needs the removed ranges in ascending order.
            f.De = s.Ate + 1;
            if (f.De > f.Ate)
                break;
        }
        if (f.De <= f.Ate)
            r.m_faixas.append(f);
    }
    r.Normalizar();
    return r;
}

TFaixas TFaixas::Mais(qint64 parcela) const {
    TFaixas r = *this;
    for (TFaixa &f : r.m_faixas) {
        f.De += parcela;
        f.Ate += parcela;
    }
    // A shift keeps order and gaps, so no normalising is needed.
    return r;
}

TFaixas TFaixas::Multiplos(const char *lista, qint64 fator) {
    TFaixas r;
    for (qint64 n : TFaixas(lista).Valores())
        r.m_faixas.append({n * fator, n * fator});
    r.Normalizar();
    return r;
}

QVector<qint64> TFaixas::Valores() const {
    QVector<qint64> v;
    for (const TFaixa &f : m_faixas)
        for (qint64 x = f.De; x <= f.Ate; ++x)
            v.append(x);
    return v;
}

const TFaixas *ListaDoAno(const QVector<TFaixasAno> &tabela, int exercicio) {
    for (const TFaixasAno &linha : tabela)
        if (exercicio >= linha.De && exercicio <= linha.Ate)
            return &linha.Lista;
    // The pointer returned above points into the caller's table and lives no longer than it.
    return nullptr;
}
