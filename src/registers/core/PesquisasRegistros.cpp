/*
 * Supplies the SQL and the filter behind the registers' search windows. Each TPesquisasRegistros
 * statement gives one of its columns the title "Descrição", and FiltrarDescricao narrows an opened
 * list by that very title, so the alias and the filter have to change together.
 * TPesquisaFornecedor instead puts the search into the statement itself, through bound parameters.
 */
#include "registers/core/PesquisasRegistros.h"

TListaPesquisa TPesquisasRegistros::Entidades() {
    return {QStringLiteral("   PESQUISA ENTIDADES "),
            QStringLiteral(
                "Select Empresa as Entidade, nome as \"Descrição\" from Tabempresa order by nome asc")};
}

TListaPesquisa TPesquisasRegistros::EntidadesAtivoPermanente() {
    return {
        QStringLiteral("   PESQUISA ENTIDADES "),
        QStringLiteral("Select Empresa as \"Entidade\", nome as \"Descrição\" , codaudesp as \"Cod. Orgão\" "
                       ",COD_UNID as \"Unid. TCE\"from Tabempresa order by nome asc")};
}

TListaPesquisa TPesquisasRegistros::UnidadesExecutoras() {
    return {QStringLiteral("   PESQUISA UNIDADE EXECUTORA "),
            QStringLiteral("Select Poder as \"Poder\", Orgao \"Orgão\", Unidade as \"Unidade\", nome as "
                           "\"Descrição\" from tabunidade where poder <> 99 order by nome asc")};
}

TListaPesquisa TPesquisasRegistros::Dividas() {
    return {QStringLiteral("   PESQUISA DÍVIDA "),
            QStringLiteral("Select CodDic as \"Cód.Dívida\", Descricao \"Descrição\" from zuvgo_dic order by "
                           "coddic desc")};
}

void TPesquisasRegistros::FiltrarDescricao(TClientDataSet &cds, const QString &texto) {
    const QString t = texto.trimmed();
    // The text comes off together with the filter, so a later SetFiltered(true) cannot bring an
    // old search back.
    if (t.isEmpty()) {
        cds.SetFiltered(false);
        cds.SetFilter(QString());
        return;
    }
    // A text of " saúde " becomes [Descrição] like '%saúde%'; the brackets carry the accented
    // column title.
    cds.SetFilter(QStringLiteral("[Descrição] like ") +
                  QuotedFilterStr(QLatin1Char('%') + t + QLatin1Char('%')));
    cds.SetFiltered(true);
}

QString TPesquisaFornecedor::Sql(TOpcaoFornecedor opcao, bool contem, const QString &texto, int db,
                                 QVariantMap &params) {
    // `params` ends up holding just the names the statement uses: DB, plus TEXTO when there is a
    // text to search for.
    params.clear();
    params.insert(QStringLiteral("DB"), db);
    QString sql = QStringLiteral("SELECT CODIF AS CODIGO, NOME, NOM_FANT AS NOME_FANTASIA, CEPCI AS CIDADE "
                                 "FROM DESFOR WHERE DB = :DB");
    const QString t = texto.trimmed();
    if (!t.isEmpty()) {
        // With "SILVA", `contem` gives "%SILVA%", which matches anywhere in the name; without it
        // "SILVA%" matches from the start.
        const QString padrao = contem ? QLatin1Char('%') + t + QLatin1Char('%') : t + QLatin1Char('%');
        switch (opcao) {
        case TOpcaoFornecedor::Codigo:
            // The code is compared as text with `t` alone, so "12" finds 12 and not 120, whatever
            // `contem` says.
            sql += QStringLiteral(" AND CAST(CODIF AS VARCHAR(20)) LIKE :TEXTO");
            params.insert(QStringLiteral("TEXTO"), t);
            break;
        case TOpcaoFornecedor::RazaoSocial:
            sql += QStringLiteral(" AND UPPER(NOME) LIKE :TEXTO");
            params.insert(QStringLiteral("TEXTO"), padrao);
            break;
        case TOpcaoFornecedor::NomeFantasia:
            sql += QStringLiteral(" AND UPPER(NOM_FANT) LIKE :TEXTO");
            params.insert(QStringLiteral("TEXTO"), padrao);
            break;
        }
    }
    return sql + QStringLiteral(" ORDER BY NOME");
}
