/*
 * Finds the row of a table that fits the client's state and exercise and lets it judge the code.
 * The first fitting row gives the final answer, so row order matters where years overlap. Its
 * tests run in a fixed order: rejection, emptiness, exemptions, length, then the value.
 */
#include "validation/RegraParte.h"

#include "platform/ValueText.h"

bool AvaliarParte(const QVector<TRegraParte> &tabela, const TRegrasCadastro &regras, const QString &x) {
    const QString &uf = regras.Estado().UF;
    bool estadoTemRegras = false;
    for (const TRegraParte &r : tabela) {
        if (uf != QLatin1String(r.UF))
            continue;
        estadoTemRegras = true;
        break;
    }
    if (!estadoTemRegras)
        return true;
    const int ano = regras.Exercicio();
    for (const TRegraParte &r : tabela) {
        if (uf != QLatin1String(r.UF) || ano < r.De || ano > r.Ate)
            continue;
        if (r.Tipo == TTipoParte::Rejeita)
            return false;
        const QString aparado = x.trimmed();
        const bool vazio = r.VazioAparado ? aparado.isEmpty() : x.isEmpty();
        // With SemTeste an empty code goes on to the tests below.
        if (vazio && r.Vazio != TVazio::SemTeste)
            return r.Vazio == TVazio::Verdadeiro;
        if (r.Especial && regras.Verifica_EntidadeEspecial())
            return true;
        if (r.PlanoPadrao && regras.Estado().VUtilizaPlanoPadrao)
            return true;
        const qsizetype comp = (r.CompAparado ? aparado : x).size();
        // Both limits are inclusive: with 3 and 4, a code of 5 characters gets ForaComp.
        if (comp < r.CompMin || comp > r.CompMax)
            return r.ForaComp;
        const QString &valor = r.ValorAparado ? aparado : x;
        switch (r.Tipo) {
        case TTipoParte::Aceita:
            return true;
        case TTipoParte::Textos:
            return r.Textos.contains(valor);
        case TTipoParte::Composta:
            // Regra gets the code as passed, whatever the trimming flags say.
            return r.Regra(regras, x);
        case TTipoParte::Lista:
        case TTipoParte::Rejeita:
            break;
        }
        return r.Lista.Contem(r.Valor64 ? StrToInt64(valor) : qint64(StrToInt(valor)));
    }
    return true;
}
