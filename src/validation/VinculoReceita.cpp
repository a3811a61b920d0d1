// The revenue-to-source lookup of the validator over the chart-of-accounts database.
#include "validation/VerificacoesCadastro.h"

#include <QScopeGuard>

namespace {

// The column as the table names it; any other text is refused before it can reach the SQL.
QString ColunaReceitaFonte(const QString &campo) {
    const QString c = campo.trimmed().toUpper();
    if (!TVerificacoesCadastro::kColunasReceitaFonte.contains(c))
        throw EZuvError(
            QStringLiteral("A coluna \"%1\" não pertence à tabela de vínculo receita x fonte "
                           "(TABRECEITA_FONTE). Use uma destas: %2.")
                .arg(campo, TVerificacoesCadastro::kColunasReceitaFonte.join(QStringLiteral(", "))));
    return c;
}

} // namespace

QString TVerificacoesCadastro::RetornaFiltroVincReceita(const QString &Codre, const QString &CampoSQL,
                                                        const QString &CampoFonteRetorno,
                                                        const QStringList &Filtros) {
    const auto fecha = qScopeGuard([this] { FechaConexoes(); });
    const QString coluna = ColunaReceitaFonte(CampoSQL);
    const QString retorno = ColunaReceitaFonte(CampoFonteRetorno);
    const QString prefixo = m_regras.PrefixoVinculoReceita(Codre);
    if (prefixo.trimmed().isEmpty())
        return {};

    QVariantMap params{{QStringLiteral("PREFIXO"), prefixo + QLatin1Char('%')},
                       {QStringLiteral("EXERCICIO"), Mexer()},
                       {QStringLiteral("UF"), UF()}};
    QString condicao;
    const auto filtros = m_regras.FiltrosVinculoReceita(Filtros);
    for (qsizetype i = 0; i < filtros.size(); ++i) {
        const QString nome = QStringLiteral("FILTRO%1").arg(i + 1);
        // Cast: a pattern may be longer than the column it matches.
        condicao += QStringLiteral(" AND (") + filtros[i].first + QStringLiteral(" LIKE CAST(:") + nome +
                    QStringLiteral(" AS VARCHAR(255))) ");
        params.insert(nome, filtros[i].second + QLatin1Char('%'));
    }
    // Ordered by the values themselves: with DISTINCT, an order by columns not selected depends on
    // which duplicate row the engine keeps.
    const QString sql =
        QStringLiteral("select distinct ") + coluna + QStringLiteral(" from TABRECEITA_FONTE ") +
        QStringLiteral("where (replace (codre, '.', '') like :PREFIXO) ") +
        QStringLiteral("  and exercicio = :EXERCICIO") + QStringLiteral("  and uf = :UF ") +
        QStringLiteral("  and fonte_origem <> 'S' ") + condicao + QStringLiteral("order by ") + coluna;

    TFDQuery q(m_conexaoPCASP.get());
    q.SetSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.ParamByName(it.key(), it.value());
    q.Open();
    // Only non-blank values are joined: an empty piece would match every source.
    QStringList valores;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString valor = q.FieldByName(retorno).AsString();
        if (!valor.trimmed().isEmpty())
            valores << valor;
    }
    q.Close();
    return valores.join(QStringLiteral(", "));
}

bool TVerificacoesCadastro::ValidaVinculoReceitaFonte(const QString &Codre, const QString &Fonte,
                                                      const QString &CampoFonteRetorno,
                                                      const QStringList &Filtros) {
    if (UF() == QLatin1String("GO") && CampoFonteRetorno.trimmed().toUpper() == QLatin1String("VINGRUPO"))
        return true;
    if (Codre.trimmed().isEmpty() || Fonte.trimmed().isEmpty() || CampoFonteRetorno.trimmed().isEmpty())
        return true;
    return TRegrasCadastro::FonteNaLista(
        RetornaFiltroVincReceita(Codre, CampoFonteRetorno, CampoFonteRetorno, Filtros), Fonte);
}

QString TVerificacoesCadastro::MontaFiltroVinculoReceitaFonte(const QString &CampoSQL, const QString &Codre,
                                                              const QString &CampoFonteRetorno,
                                                              const QStringList &Filtros) {
    if (UF() == QLatin1String("GO") && CampoFonteRetorno.trimmed().toUpper() == QLatin1String("VINGRUPO"))
        return {};
    if (CampoSQL.trimmed().isEmpty() || Codre.trimmed().isEmpty() || CampoFonteRetorno.trimmed().isEmpty())
        return {};
    // Checked like the lookup's columns, but written as the caller gave it: the fragment is the caller's.
    ColunaReceitaFonte(CampoSQL);
    return TRegrasCadastro::FiltroDaLista(
        CampoSQL, RetornaFiltroVincReceita(Codre, CampoFonteRetorno, CampoFonteRetorno, Filtros));
}
