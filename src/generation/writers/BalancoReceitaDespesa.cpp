// Balance files REC and DES: the year's revenues by item, source and detail, and the year's budget
// execution by action, element, source and detail.
#include "generation/writers/BalancoComum.h"

#include "foundation/utils/Rotinas.h"

namespace {

// The court's names of the revenue deductions, by court deduction code (compared in this order).
struct TDeducaoTCE {
    const char *codigo, *texto;
};
const TDeducaoTCE kDeducoesTCE[] = {
    {"90000.00.0.0", "Deduções da Receita "},
    {"91110.00.0.0", "Restituição de Impostos - Indébito Tributário"},
    {"91113.00.0.0", "Restituição de Impostos sobre a Renda e Proventos de Qualquer Natureza"},
    {"91113.03.1.0", "Restituição IRRF - Imposto sobre a Renda - Retido na Fonte - Trabalho"},
    {"91113.03.1.1", "Restituição IRRF - Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal"},
    {"91118.00.0.0", "Restituição de Impostos Específicos de Estados/DF Municípios"},
    {"91118.01.1.0", "Restituição IPTU - Imposto sobre a Propriedade Predial e Territorial Urbana"},
    {"91118.01.1.1", "Restituição IPTU - Imposto sobre a Propriedade Predial e Territorial Urbana - Principal"},
    {"91118.01.4.0", "Restituição ITBI - Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis"},
    {"91118.01.4.1", "Restituição ITBI - Imposto sobre Transmissão “Inter Vivos” de Bens Imóveis e de Direitos Reais sobre Imóveis Principal"},
    {"91118.02.3.0", "Restituição ISS - Imposto sobre Serviços de Qualquer Natureza"},
    {"91118.02.3.1", "Restituição ISS - Imposto sobre Serviços de Qualquer Natureza - Principal"},
    {"91120.00.0.0", "Dedução de Taxas"},
    {"91121.01.1.0", "Dedução de Taxas de Inspeção, Controle e Fiscalização"},
    {"91122.01.1.0", "Dedução de Taxas pela Prestação de Serviços"},
    {"91122.01.1.1", "Dedução de Outras Taxas pela Prestação de Serviços - Principal"},
    {"91310.00.0.0", "Dedução de Exploração do Patrimônio Imobiliário do Estado"},
    {"91310.02.1.0", "Dedução de Outras Receitas de Concessão, Permissão, Autorização ou Cessão do Direito de Uso de Bens Imóveis Públicos"},
    {"91310.02.1.1", "Dedução de Outras Receitas de Concessão, Permissão, Autorização ou Cessão do Direito de Uso de Bens Imóveis Públicos - Principal"},
    {"91320.00.0.0", "Dedução de Valores Mobiliários"},
    {"91321.00.4.0", "Dedução da Remuneração dos Recursos do Regime Próprio de Previdência Social - RPPS"},
    {"91321.00.4.1", "Dedução da Remuneração dos Recursos do Regime Próprio de Previdência Social - RPPS - Principal"},
    {"91321.00.5.0", "Dedução de Juros de Títulos de Renda"},
    {"91321.00.5.1", "Dedução de Juros de Títulos de Renda - Principal"},
    {"91610.00.0.0", "Dedução de Receitas de Serviços Administrativos e Comerciais Gerais"},
    {"91610.01.1.0", "Dedução de Receitas de Serviços Administrativos e Comerciais Gerais"},
    {"91610.01.1.1", "Dedução de Outras Receitas de Serviços Administrativos e Comerciais Gerais - Principal"},
    {"91610.02.1.0", "Dedução de Outras Receitas de Inscrição em Concursos e Processos Seletivos"},
    {"91610.02.1.1", "Dedução de Outras Receitas de Inscrição em Concursos e Processos Seletivos - Principal"},
    {"91710.00.0.0", "Dedução de Receitas de Transferências da União e de suas Entidades"},
    {"91718.00.0.0", "Dedução de Receitas de Transferências da União - Específica E/M"},
    {"91718.01.0.0", "Dedução da Participação na Receita da União"},
    {"91718.01.2.0", "Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal"},
    {"91718.01.2.1", "Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal"},
    {"91718.01.5.0", "Dedução da Cota-Parte do Imposto Sobre a Propriedade Territorial Rural"},
    {"91718.01.5.1", "Dedução da Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal"},
    {"91718.06.1.0", "Dedução de Receitas de Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96"},
    {"91718.06.1.1", "Dedução de Receitas de Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96 - Principal"},
    {"91720.00.0.0", "Dedução de Receitas de Transferências dos Estados e do Distrito Federal e de suas Entidades"},
    {"91728.00.0.0", "Dedução de Receitas de Transferências dos Estados - Específica E/M"},
    {"91728.01.0.0", "Dedução da Participação na Receita dos Estados"},
    {"91728.01.1.0", "Dedução da Cota-Parte do ICMS"},
    {"91728.01.1.1", "Dedução da Cota-Parte do ICMS - Principal"},
    {"91728.01.2.0", "Dedução da Cota-Parte do IPVA"},
    {"91728.01.2.1", "Dedução da Cota-Parte do IPVA - Principal"},
    {"91728.01.3.0", "Cota-Parte do IPI - Municípios"},
    {"91728.01.3.1", "Dedução da Cota-Parte do IPI - Municípios - Principal"},
    {"91750.00.0.0", "Dedução de Receitas de Transferências de Outras Instituições Públicas"},
    {"91758.00.0.0", "Dedução de Receitas de Transferências de Outras Instituições Públicas - Específica E/M"},
    {"91758.01.1.0", "Dedução de Receitas de Transferências de Recursos do Fundo de Manutenção e Desenvolvimento da Educação Básica e de Valorização dos Profissionais da Educação – FUNDEB"},
    {"91758.01.1.1", "Dedução de Receitas de Transferências de Recursos do Fundo de Manutenção e Desenvolvimento da Educação Básica e de Valorização dos Profissionais da Educação – FUNDEB - Principal"},
    {"91770.00.0.0", "Dedução de Receitas de Transferências de Pessoas Físicas"},
    {"91770.00.1.0", "Dedução de Receitas de Transferências de Pessoas Físicas"},
    {"91770.00.1.1", "Dedução de Receitas de Transferências de Pessoas Físicas - Principal"},
};

} // namespace

QString SqlEspecificacaoDeducaoTabela(QVariantMap &p) {
    QString casos;
    int i = 0;
    for (const TDeducaoTCE &d : kDeducoesTCE) {
        const QString n = QStringLiteral("DEDTXT%1").arg(i++);
        p.insert(n, QString::fromUtf8(d.texto));
        casos += QStringLiteral("WHEN '%1' THEN CAST(:%2 AS VARCHAR(250)) ").arg(QLatin1String(d.codigo), n);
    }
    // the court code as the table writes it, points included: the same digits written otherwise name
    // no deduction of the table
    return QStringLiteral("CAST(CASE A.COD_TCE %1ELSE '' END AS VARCHAR(250))").arg(casos);
}

namespace {

// The allocations `a` and `b` (aliases) are of one source, however its code is spelt.
QString MesmaFonte(const QString &a, const QString &b) {
    const auto [grupoA, codigoA] =
        SqlValoresFonte(a + QStringLiteral(".FONGRUPO"), a + QStringLiteral(".FONCODIGO"));
    const auto [grupoB, codigoB] =
        SqlValoresFonte(b + QStringLiteral(".FONGRUPO"), b + QStringLiteral(".FONCODIGO"));
    return QStringLiteral("%1 IS NOT DISTINCT FROM %2 AND %3 IS NOT DISTINCT FROM %4")
        .arg(grupoB, grupoA, codigoB, codigoA);
}

// ---- REC

// How a revenue code E finds its court item and the item's name through its origin code's row F: the
// first 11 characters of the origin code and the origin's name. With `semCadastro`
// (TOpcoesBalancoREC::ReceitaSemOrigemCadastrada) an origin missing from the revenue table gives the
// name of the code itself, and a code without origin is its own item.
struct TOrigemReceita {
    bool semCadastro = false;
    QString Rubrica(const QString &e) const {
        return semCadastro ? QStringLiteral("SUBSTRING(COALESCE(NULLIF(TRIM(%1.CODRE_ORIGEM), ''), %1.CODRE) FROM 1 "
                                            "FOR 11)")
                                 .arg(e)
                           : QStringLiteral("SUBSTRING(%1.CODRE_ORIGEM FROM 1 FOR 11)").arg(e);
    }
    QString Juncao(const QString &e, const QString &f) const {
        return QStringLiteral("%3 RECTAB %2 ON %2.CODRE = %1.CODRE_ORIGEM AND %2.DB = %1.DB ")
            .arg(e, f, semCadastro ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN"));
    }
    QString Nome(const QString &e, const QString &f, const QString &coluna) const {
        return semCadastro ? QStringLiteral("COALESCE(%2.%3, %1.%3)").arg(e, f, coluna)
                           : QStringLiteral("%1.%2").arg(f, coluna);
    }
};

// The chosen entities' revenue allocations (A2, of kind 'N', of the codes `codigos`: not '9' by default)
// that a row of the allocation A (entity C, revenue code E) of an entity not chosen joins, as a sub-select
// of the select list `%1`: same court organ and item (`nivel` 1), and source (2) and detail (3); with
// `comRecebimento`, only those with a receipt.
QString
SqlReceitasEscolhidasDaLinha(const QString &ents, int nivel, bool comRecebimento = false,
                             const TOrigemReceita &origem = {},
                             const QString &codigos = QStringLiteral("A2.CODRE NOT STARTING WITH '9'")) {
    QString mesma = QStringLiteral("C2.CODAUDESP = C.CODAUDESP AND %1 = %2")
                        .arg(origem.Rubrica(QStringLiteral("E2")), origem.Rubrica(QStringLiteral("E")));
    if (nivel >= 2)
        mesma += QStringLiteral(" AND ") + MesmaFonte(QStringLiteral("A"), QStringLiteral("A2"));
    if (nivel >= 3)
        mesma += QStringLiteral(" AND A2.VINGRUPO IS NOT DISTINCT FROM A.VINGRUPO");
    if (comRecebimento)
        mesma += QStringLiteral(
            " AND EXISTS (SELECT 0 FROM RECEIT R2 WHERE R2.FICHA = A2.FICHA AND R2.DB = A2.DB)");
    return QStringLiteral("(SELECT %1 FROM RECDIS A2 JOIN TABEMPRESA C2 ON C2.EMPRESA = A2.EMPRESA "
                          "JOIN RECTAB E2 ON E2.CODRE = A2.CODRE AND E2.DB = A2.DB %4"
                          "WHERE A2.EXTRA = 'N' AND %5 AND A2.EMPRESA IN (%2) "
                          "AND %3)")
        .arg(QStringLiteral("%1"), ents, mesma, origem.Juncao(QStringLiteral("E2"), QStringLiteral("F2")),
             codigos);
}

// One row per revenue allocation (and per deduction of one) of the chosen entities, with its values of
// the exercise; the files group them by court organ, item, source and detail. Movements are summed
// per allocation, so the entities of one court organ add up and only the chosen ones count.
// `porLinha`: the deductions alone, each with its own collected amount not zero (the revenue rows are
// then the SqlReceitasDoAno of the caller).
// `outrasDeducoes`: the deduction table counts only for the codes starting "95"; the allocations of the
// other codes starting "9" are summed as the revenues are (item and name by the revenue table), each
// amount with its sign inverted.
// `nomre`: an item's text is its origin's NOMRE (else NOMREC).
// `outrasEntidades`: the budget changes and receipts of the allocations of the entities not chosen that
// share a chosen one's court organ count as well, on the rows of the chosen ones' revenues they match:
// same organ and item (1), and source (2) and detail (3) as deep as the file's level, whatever the name;
// and so on the deductions, by the deduction's code. Their estimates stay out.
// `origem`: how a revenue code finds its item and name.
// `previstaUmaVez` (TOpcoesBalancoREC::DeducaoPrevistaUmaVez): a deduction's estimate stands on the first
// of the chosen allocations of its code that share the organ (`nivelPrevisto` 1), and source (2) and
// detail (3) of the row, as deep as the file's level, and 0 on the others.
QString SqlReceitas(const QString &ents, const QString &especificacaoDeducao, bool porLinha = false,
                    bool outrasDeducoes = false, bool nomre = false, int outrasEntidades = 0,
                    const TOrigemReceita &origem = {}, bool previstaUmaVez = false, int nivelPrevisto = 1) {
    const QString recalp = QStringLiteral(
        "COALESCE((SELECT SUM(Z.VALOR) FROM RECALP Z WHERE Z.FICHA = %1.FICHA AND Z.DB = %1.DB "
        "AND EXTRACT(YEAR FROM Z.DTLAN) = :ANO%2), 0)");
    const QString receit = QStringLiteral(
        "COALESCE((SELECT SUM(Z.VAREC) FROM RECEIT Z WHERE Z.FICHA = %1.FICHA AND Z.DB = %1.DB "
        "AND EXTRACT(YEAR FROM Z.DTLAN) = :ANO%2), 0)");
    // the deductions of the allocations B of the entities `empresas` (a condition on B.EMPRESA), with the
    // estimate `previsto`
    auto deducoesDe = [&](const QString &empresas, const QString &previsto) {
        return QStringLiteral("SELECT C.CODAUDESP AS CODORGAO, CAST(A.COD_TCE AS VARCHAR(25)) AS RUBRICA, "
                              "%5 AS ESPECIFICACAO, %1, B.VINGRUPO, "
                              "CHAR_LENGTH(TRIM(B.FONCODIGO)) AS TAMCODIGO, B.FONGRUPO AS GRUPOGRAVADO, "
                              "B.FONCODIGO AS CODIGOGRAVADO, %7 AS VLPREVISTO, %7 + %2 AS VLATUALIZADO, %3 * "
                              "-1 AS VLARRECADADO, 1 AS RAMO "
                              "FROM RECORC_DEDUCOES A JOIN RECDIS B ON B.CODRE = A.CODRE_REF AND B.DB = A.DB "
                              "JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA JOIN RECTAB E ON E.CODRE = A.CODRE "
                              "AND E.DB = A.DB "
                              "WHERE %6 AND B.EMPRESA %4")
            .arg(SqlFonte(QStringLiteral("B.FONGRUPO"), QStringLiteral("B.FONCODIGO")),
                 recalp.arg(QStringLiteral("B"), QStringLiteral(" AND Z.FICHA_DEDUZ = A.FICHA")),
                 receit.arg(QStringLiteral("B"), QStringLiteral(" AND Z.FICHADEDUZ = A.FICHA")), empresas,
                 especificacaoDeducao,
                 outrasDeducoes ? QStringLiteral("A.CODRE_REF STARTING WITH '95'")
                                : QStringLiteral("A.CODRE_REF STARTING WITH '9'"),
                 previsto);
    };
    // (an estimate never stored is none: the changes of the year still make the updated estimate)
    QString previsto = QStringLiteral("COALESCE(A.VALOR, 0) * -1");
    if (previstaUmaVez) {
        // (the deduction row meets every allocation of its code: its estimate goes on one of those its
        // record gathers)
        QString mesma =
            QStringLiteral("B3.CODRE = A.CODRE_REF AND B3.DB = A.DB AND C3.CODAUDESP = C.CODAUDESP");
        if (nivelPrevisto >= 2)
            mesma += QStringLiteral(" AND ") + MesmaFonte(QStringLiteral("B"), QStringLiteral("B3"));
        if (nivelPrevisto >= 3)
            mesma += QStringLiteral(" AND B3.VINGRUPO IS NOT DISTINCT FROM B.VINGRUPO");
        previsto = QStringLiteral(
                       "CASE WHEN B.PK_RECDIS = (SELECT MIN(B3.PK_RECDIS) FROM RECDIS B3 JOIN TABEMPRESA C3 "
                       "ON C3.EMPRESA = B3.EMPRESA WHERE B3.EMPRESA IN (%1) AND %2) THEN COALESCE(A.VALOR, 0) * -1 "
                       "ELSE 0 END")
                       .arg(ents, mesma);
    }
    QString deducoes = deducoesDe(QStringLiteral("IN (%1)").arg(ents), previsto);
    if (outrasEntidades > 0) {
        // the other entities' allocations of a deduction's code whose changes and receipts deduct from
        // the deduction's sheet, where a chosen entity of their organ has an allocation of that code
        QString mesma = QStringLiteral("B2.CODRE = A.CODRE_REF AND B2.DB = A.DB AND C2.CODAUDESP = C.CODAUDESP");
        if (outrasEntidades >= 2)
            mesma += QStringLiteral(" AND ") + MesmaFonte(QStringLiteral("B"), QStringLiteral("B2"));
        if (outrasEntidades >= 3)
            mesma += QStringLiteral(" AND B2.VINGRUPO IS NOT DISTINCT FROM B.VINGRUPO");
        deducoes += QStringLiteral(" UNION ALL ") +
                    deducoesDe(QStringLiteral("NOT IN (%1) AND EXISTS (SELECT 0 FROM RECDIS B2 "
                                              "JOIN TABEMPRESA C2 ON C2.EMPRESA = B2.EMPRESA "
                                              "WHERE B2.EMPRESA IN (%1) AND %2)")
                                   .arg(ents, mesma),
                               QStringLiteral("0"));
    }
    const QString nome = nomre ? QStringLiteral("NOMRE") : QStringLiteral("NOMREC");
    // the allocations of the codes `codigos` (a condition on A.CODRE), their amounts times `sinal`; with
    // `outras`, those of the entities not chosen, without their estimate; `ramo`: 1 for the deductions'
    // part, 2 for the revenues'
    auto alocacoes = [&](const QString &codigos, const QString &sinal, bool outras = false,
                         const QString &especificacao = QString(), int ramo = 2) {
        return QStringLiteral("SELECT C.CODAUDESP, CAST(%9 AS VARCHAR(25)), "
                              "CAST(%7 AS VARCHAR(250)), %1, A.VINGRUPO, CHAR_LENGTH(TRIM(A.FONCODIGO)), "
                              "A.FONGRUPO, A.FONCODIGO, %8%6, (%8 + %2)%6, %3%6, %11 "
                              "FROM RECDIS A JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA "
                              "JOIN RECTAB E ON E.CODRE = A.CODRE AND E.DB = A.DB %10"
                              "WHERE A.EXTRA = 'N' AND %5 AND A.EMPRESA %4")
            .arg(SqlFonte(QStringLiteral("A.FONGRUPO"), QStringLiteral("A.FONCODIGO")),
                 recalp.arg(QStringLiteral("A"), QString()), receit.arg(QStringLiteral("A"), QString()),
                 (outras ? QStringLiteral("NOT IN (") : QStringLiteral("IN (")) + ents + u')', codigos, sinal,
                 especificacao.isEmpty() ? origem.Nome(QStringLiteral("E"), QStringLiteral("F"), nome)
                                         : especificacao,
                 outras ? QStringLiteral("0") : QStringLiteral("COALESCE(A.TOTOR, 0)"),
                 origem.Rubrica(QStringLiteral("E")),
                 origem.Juncao(QStringLiteral("E"), QStringLiteral("F")), QString::number(ramo));
    };
    // (by line, the other deductions are deductions as well: each row must have collected something)
    const QString outrosCodigos =
        QStringLiteral("A.CODRE STARTING WITH '9' AND A.CODRE NOT STARTING WITH '95'");
    QString todasDeducoes = outrasDeducoes
                                ? deducoes + QStringLiteral(" UNION ALL ") +
                                      alocacoes(outrosCodigos, QStringLiteral(" * -1"), false, QString(), 1)
                                : deducoes;
    if (outrasDeducoes && outrasEntidades > 0) {
        // summed as the revenues are, the other deductions take the changes and receipts of the entities
        // not chosen that share the organ as well, on the chosen ones' allocations of the same item (and
        // source and detail), under the chosen ones' name
        const QString escolhidos = SqlReceitasEscolhidasDaLinha(
            ents, outrasEntidades, false, origem,
            QString(outrosCodigos).replace(QStringLiteral("A."), QStringLiteral("A2.")));
        todasDeducoes +=
            QStringLiteral(" UNION ALL ") +
            alocacoes(outrosCodigos + QStringLiteral(" AND EXISTS ") + escolhidos.arg(QStringLiteral("0")),
                      QStringLiteral(" * -1"), true,
                      escolhidos.arg(QStringLiteral("MIN(%1)").arg(
                          origem.Nome(QStringLiteral("E2"), QStringLiteral("F2"), nome))),
                      1);
    }
    if (porLinha)
        return QStringLiteral("WITH RECURSIVE DED AS (%1) ").arg(todasDeducoes);
    const QString receitas = alocacoes(QStringLiteral("A.CODRE NOT STARTING WITH '9'"), QString());
    if (outrasEntidades <= 0)
        return QStringLiteral("WITH RECURSIVE DED AS (%1 UNION ALL %2) ").arg(todasDeducoes, receitas);
    const QString escolhidas = SqlReceitasEscolhidasDaLinha(ents, outrasEntidades, false, origem);
    // (under the name of the chosen revenue, one name when the chosen ones spell the item two ways)
    const QString outras =
        alocacoes(QStringLiteral("A.CODRE NOT STARTING WITH '9' AND EXISTS ") + escolhidas.arg(QStringLiteral("0")),
                  QString(), true,
                  escolhidas.arg(QStringLiteral("MIN(%1)").arg(
                      origem.Nome(QStringLiteral("E2"), QStringLiteral("F2"), nome))));
    return QStringLiteral("WITH RECURSIVE DED AS (%1 UNION ALL %2 UNION ALL %3) ")
        .arg(todasDeducoes, receitas, outras);
}

// The revenue rows (RECDIS of kind 'N', not '9') of the allocations with at least one receipt, as the
// select list `colunas` over them, grouped by `chaves`; the columns are those of DED. With
// `outrasEntidades` (1 item, 2 and source, 3 and detail) the allocations with a receipt of the entities
// not chosen that share a chosen one's court organ add their changes and receipts (not their estimate) to
// the chosen allocations with a receipt they match, under the chosen ones' name.
QString SqlReceitasComRecebimento(const QString &ents, const QString &colunas, const QString &chaves,
                                  int outrasEntidades = 0, const TOrigemReceita &origem = {}) {
    const QString soma = QStringLiteral(
        "COALESCE((SELECT SUM(Z.%2) FROM %1 Z WHERE Z.FICHA = A.FICHA AND Z.DB = A.DB "
        "AND EXTRACT(YEAR FROM Z.DTLAN) = :ANO), 0)");
    const QString recalp = soma.arg(QStringLiteral("RECALP"), QStringLiteral("VALOR"));
    // the allocations of the entities `empresas` (a condition on A.EMPRESA) that `condicao` admits, under
    // the name `nome` and with the estimate `previsto`
    auto alocacoes = [&](const QString &empresas, const QString &condicao, const QString &nome,
                         const QString &previsto) {
        return QStringLiteral("SELECT C.CODAUDESP AS CODORGAO, "
                              "CAST(%8 AS VARCHAR(25)) AS RUBRICA, "
                              "CAST(%1 AS VARCHAR(250)) AS ESPECIFICACAO, %2, A.VINGRUPO, "
                              "CHAR_LENGTH(TRIM(A.FONCODIGO)) AS TAMCODIGO, A.FONGRUPO AS GRUPOGRAVADO, "
                              "A.FONCODIGO AS CODIGOGRAVADO, %3 AS VLPREVISTO, "
                              "%3 + %4 AS VLATUALIZADO, %5 AS VLARRECADADO "
                              "FROM RECDIS A JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA "
                              "JOIN RECTAB E ON E.CODRE = A.CODRE AND E.DB = A.DB %9"
                              "WHERE A.EXTRA = 'N' AND A.CODRE NOT STARTING WITH '9' AND A.EMPRESA %6 "
                              "AND EXISTS (SELECT 0 FROM RECEIT R WHERE R.FICHA = A.FICHA AND R.DB = A.DB)%7")
            .arg(nome, SqlFonte(QStringLiteral("A.FONGRUPO"), QStringLiteral("A.FONCODIGO")), previsto,
                 recalp, soma.arg(QStringLiteral("RECEIT"), QStringLiteral("VAREC")), empresas, condicao,
                 origem.Rubrica(QStringLiteral("E")),
                 origem.Juncao(QStringLiteral("E"), QStringLiteral("F")));
    };
    const QString nomre = QStringLiteral("NOMRE");
    QString linhas = alocacoes(QStringLiteral("IN (%1)").arg(ents), QString(),
                               origem.Nome(QStringLiteral("E"), QStringLiteral("F"), nomre),
                               QStringLiteral("COALESCE(A.TOTOR, 0)"));
    if (outrasEntidades > 0) {
        // (under the name of the chosen allocations with a receipt it matches)
        const QString escolhidas = SqlReceitasEscolhidasDaLinha(ents, outrasEntidades, true, origem);
        linhas += QStringLiteral(" UNION ALL ") +
                  alocacoes(QStringLiteral("NOT IN (%1)").arg(ents),
                            QStringLiteral(" AND EXISTS ") + escolhidas.arg(QStringLiteral("0")),
                            escolhidas.arg(QStringLiteral("MIN(%1)").arg(
                                origem.Nome(QStringLiteral("E2"), QStringLiteral("F2"), nomre))),
                            QStringLiteral("0"));
    }
    return QStringLiteral("SELECT %1 FROM (%2) RR GROUP BY %3").arg(colunas, linhas, chaves);
}

// `especificacaoDeducao`: the deductions' ESPECIFICACAO (the name stored with the deduction by
// default).
QString SqlReceitasAgrupadas(
    const QString &ents, const QString &chaves, bool previsao,
    const QString &especificacaoDeducao = QStringLiteral("CAST(A.NOMRE_TCE AS VARCHAR(250))"),
    bool porLinha = false, bool outrasDeducoes = false, bool nomre = false, bool outrasEntidades = false,
    const TOrigemReceita &origem = {}, bool deducoesPrimeiro = false, bool previstaUmaVez = false) {
    const QString valores = previsao
                                ? QStringLiteral("CAST(SUM(VLPREVISTO) AS NUMERIC(14,2)) AS VLPREVISTO, "
                                                 "CAST(SUM(VLATUALIZADO) AS NUMERIC(14,2)) AS VLATUALIZADO, ")
                                : QString();
    // The longest spelling of the source's code among the rows of the group (for the source as stored).
    const QString tamanho = chaves.contains(QLatin1String("FONCODIGO"))
                                ? QStringLiteral("MAX(TAMCODIGO) AS TAMCODIGO, ")
                                : QString();
    // The sources in the order of their group and code as texts, as the rows spell them: code "20" before
    // code "5", and both before "869" (a group of codes read as one number keeps its lowest spelling)
    const QStringList listaChaves = chaves.split(QStringLiteral(", "));
    const bool porFonte = listaChaves.contains(QLatin1String("FONCODIGO"));
    const QString gravada = porFonte
                                ? QStringLiteral(", MIN(GRUPOGRAVADO) AS GRUPOGRAVADO, MIN(CODIGOGRAVADO) AS "
                                                 "CODIGOGRAVADO")
                                : QString();
    const QString colunas =
        QStringLiteral("%1%4, %2%3CAST(SUM(VLARRECADADO) AS NUMERIC(14,2)) AS VLARRECADADO")
            .arg(chaves, valores, tamanho, gravada);
    // the order by the columns' names or places (`posicao`, the select list starting at `primeira`)
    auto ordem = [&](bool posicao, int primeira = 1) {
        QStringList o;
        for (int i = 0; i < listaChaves.size(); ++i) {
            if (listaChaves[i] == u"FONGRUPO")
                o << (posicao ? QString::number(listaChaves.size() + primeira) : QStringLiteral("GRUPOGRAVADO"))
                  << (posicao ? QString::number(listaChaves.size() + primeira + 1)
                              : QStringLiteral("CODIGOGRAVADO"));
            o << (posicao ? QString::number(i + primeira) : listaChaves[i]);
        }
        return o.join(QStringLiteral(", "));
    };
    // how deep the rows of the entities not chosen must match: item, source, detail
    const int nivelChaves = chaves.contains(QLatin1String("VINGRUPO"))    ? 3
                            : chaves.contains(QLatin1String("FONCODIGO")) ? 2
                                                                          : 1;
    const int nivel = outrasEntidades ? nivelChaves : 0;
    if (porLinha) {
        // positional order: the keys lead both parts of the union (with `deducoesPrimeiro` the part
        // leads them: 1 the deductions', 2 the revenues')
        const auto ramo = [&](int r) {
            return deducoesPrimeiro ? QStringLiteral("%1 AS RAMO, ").arg(r) : QString();
        };
        return SqlReceitas(ents, especificacaoDeducao, true, outrasDeducoes, nomre, nivel, origem,
                           previstaUmaVez, nivelChaves) +
               QStringLiteral(
                   "SELECT %1 FROM DED WHERE VLARRECADADO <> 0 GROUP BY %2 UNION ALL %3 ORDER BY %4")
                   .arg(ramo(1) + colunas, chaves,
                        SqlReceitasComRecebimento(ents, ramo(2) + colunas, chaves, nivel, origem),
                        deducoesPrimeiro ? QStringLiteral("1, ") + ordem(true, 2) : ordem(true));
    }
    // (with `deducoesPrimeiro` the groups of the deductions' rows first)
    return SqlReceitas(ents, especificacaoDeducao, false, outrasDeducoes, nomre, nivel, origem,
                       previstaUmaVez, nivelChaves) +
           QStringLiteral("SELECT %1 FROM DED "
                          "GROUP BY %2 HAVING CAST(SUM(VLARRECADADO) AS NUMERIC(14,2)) <> 0 ORDER BY %3")
               .arg(colunas + (deducoesPrimeiro ? QStringLiteral(", MIN(RAMO) AS RAMO") : QString()), chaves,
                    (deducoesPrimeiro ? QStringLiteral("RAMO, ") : QString()) + ordem(false));
}

// Source of a REC row: the group followed by the code as stored, the code in the longest spelling of
// its rows (at most two digits), with `comoGravada`; otherwise the balance files' three digits.
QString FonteREC(TClientDataSet *d, bool comoGravada) {
    const QVariant grupo = d->FieldByName("FONGRUPO").Value(), codigo = d->FieldByName("FONCODIGO").Value();
    if (!comoGravada || grupo.isNull() || codigo.isNull())
        return FonteBalanco(grupo, codigo);
    const int tamanho = qBound(1, d->FieldByName("TAMCODIGO").AsInteger(), 2);
    return QString::number(grupo.toLongLong()) +
           QString::number(codigo.toLongLong()).rightJustified(tamanho, u'0');
}

// Court revenue item of the records: its digits, the first nine.
QString Rubrica(TClientDataSet *q) {
    return SomenteNumeros(Campo(q, "RUBRICA")).left(9);
}

// ---- DES

// The seven action fields of every DES record, as columns of the allocation C and its entity D.
const QString kAcao = QStringLiteral(
    "C.PROGRAMA AS CODPROGRAMA, D.CODAUDESP AS CODORGAO, D.COD_UNID AS CODUNIDADE, C.FUNCAO AS CODFUNCAO, "
    "C.SUBFUNCAO AS CODSUBFUNCAO, SUBSTRING(C.PROJATIV FROM 1 FOR 1) AS NATUREZAACAO, "
    "SUBSTRING(C.PROJATIV FROM 2 FOR 4) AS NROPROJATIV");
const QString kChavesAcao =
    QStringLiteral("CODPROGRAMA, CODORGAO, CODUNIDADE, CODFUNCAO, CODSUBFUNCAO, NATUREZAACAO, NROPROJATIV");
const QStringList kColunasAcao = {"CODPROGRAMA",  "CODORGAO",     "CODUNIDADE", "CODFUNCAO",
                                  "CODSUBFUNCAO", "NATUREZAACAO", "NROPROJATIV"};

// Sum of the allocation C's budget changes that meet `condicao`; `pelaFicha`: the changes of its sheet
// number, otherwise those keyed to it.
QString Alteracoes(const QString &condicao, bool pelaFicha) {
    return QStringLiteral("COALESCE((SELECT SUM(X.VALOR) FROM DESALD X WHERE %2 AND X.DB = C.DB%1), 0)")
        .arg(condicao.isEmpty() ? QString() : QStringLiteral(" AND ") + condicao,
             pelaFicha ? QStringLiteral("X.FICHA = C.FICHA") : QStringLiteral("X.FK_DESDIS = C.PK_DESDIS"));
}

// The join of the unit `e` of the allocation `c`, by its code or by its key.
QString UnidadeDaAlocacao(const QString &c, const QString &e, const TOpcoesBalancoDES &opcoes) {
    return opcoes.PelosCodigos ? QStringLiteral("JOIN TABUNIDADE %2 ON %2.CODLO = %1.CODLO AND %2.DB = %1.DB").arg(c, e)
                               : QStringLiteral("JOIN TABUNIDADE %2 ON %2.PK_TABUNIDADE = %1.FK_TABUNIDADE").arg(c, e);
}

// The join of the project `p` of the allocation `c` (through its action `a` when by the keys): by its
// code the first project registered with it, so that a code registered twice does not repeat the
// allocation.
QString ProjetoDaAlocacao(const QString &c, const QString &a, const QString &p, const TOpcoesBalancoDES &opcoes) {
    return opcoes.PelosCodigos
               ? QStringLiteral("JOIN TABPROJATIV %2 ON %2.PK_TABPROJATIV = (SELECT MIN(PJ.PK_TABPROJATIV) FROM "
                                "TABPROJATIV PJ WHERE PJ.PROJATIV = %1.PROJATIV AND PJ.DB = %1.DB)")
                     .arg(c, p)
               : QStringLiteral("JOIN TABACAO %2 ON %2.PK_TABACAO = %1.FK_TABACAO "
                                "JOIN TABPROJATIV %3 ON %3.PK_TABPROJATIV = %2.FK_TABPROJATIV")
                     .arg(c, a, p);
}

// Execution of the commitments `despes` (a condition over DESPES F) as three columns.
QString Execucao(const QString &despes) {
    return QStringLiteral(
               "COALESCE((SELECT SUM(F.VADEM) FROM DESPES F WHERE %1), 0) AS VLEMPENHADO, "
               "COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES F ON F.PKEMP = L.PKEMP AND F.DB = "
               "L.DB WHERE %1), 0) AS VLLIQUIDADO, "
               "COALESCE((SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P JOIN DESPES F ON F.PKEMP = P.PKEMP AND "
               "F.DB = P.DB WHERE %1), 0) AS VLPAGO")
               .arg(despes);
}

// Execution of the one commitment G as three columns: its own amount, and its settlements and payments
// by its number (the commitment itself is not looked up again); `semEmpenhado`: the amount committed is 0.
QString ExecucaoDoEmpenho(bool semEmpenhado) {
    return (semEmpenhado ? QStringLiteral("CAST(0 AS NUMERIC(14,2))") : QStringLiteral("COALESCE(G.VADEM, 0)")) +
           QStringLiteral(
               " AS VLEMPENHADO, COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.PKEMP = G.PKEMP AND L.DB = "
               "G.DB), 0) AS VLLIQUIDADO, COALESCE((SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P WHERE P.PKEMP = "
               "G.PKEMP AND P.DB = G.DB), 0) AS VLPAGO");
}

// The budget values of one allocation C. An empty credit kind is an ordinary credit: its changes are
// supplementations or reductions, never special or extraordinary credit as well.
// `outras`: a row of the entities not chosen, whose budget is none.
QString ValoresOrcamento(bool fonte, const TOpcoesBalancoDES &opcoes, bool outras = false) {
    const QString orcado = outras ? QStringLiteral("0") : QStringLiteral("COALESCE(C.DOTAC, 0)");
    auto alteracoes = [&](const QString &condicao) { return Alteracoes(condicao, opcoes.PelosCodigos); };
    const QString ordinario = QStringLiteral("COALESCE(TRIM(C.CREDITO), '') IN ('OR', '')");
    const QString positivoOrdinario = QStringLiteral("X.VALOR > 0 AND X.IE < 8 AND C.DOTAC >= 0");
    const QString reducaoOrdinaria =
        QStringLiteral("X.VALOR < 0 AND X.IE < 8 AND C.DOTAC >= 0") +
        (opcoes.ReducaoDeTodoCredito ? QString() : QStringLiteral(" AND ") + ordinario);
    const QString credito = QStringLiteral("X.IE < 8 AND C.DOTAC = 0 AND ") +
                            (opcoes.ReducaoDeTodoCredito ? QStringLiteral("X.VALOR > 0 AND ") : QString()) +
                            QStringLiteral("TRIM(C.CREDITO) = ");
    return QStringLiteral("%7 AS VLORCADO, %1 AS VLSUPLEMENTACAO, %2 AS VLREDUCAO, "
                          "%3 AS VLCREDITOESP, %4 AS VLCREDITOEXTRAORDINARIO, %5 AS VLTRANSPOSICAORECURSO, "
                          "%6 AS VLAUTORIZADO")
        .arg(
            alteracoes(positivoOrdinario + QStringLiteral(" AND ") + ordinario),
            opcoes.TransposicoesComNegativas
                ? QStringLiteral("%1 * -1").arg(alteracoes(reducaoOrdinaria))
                : QStringLiteral("(%1 + %2) * -1")
                      .arg(alteracoes(reducaoOrdinaria), alteracoes(QStringLiteral("X.VALOR < 0 AND X.IE >= 8"))),
            alteracoes(credito + QStringLiteral("'ES'")), alteracoes(credito + QStringLiteral("'EX'")),
            alteracoes(opcoes.TransposicoesComNegativas ? QStringLiteral("X.VALOR <> 0 AND X.IE >= 8")
                                                        : QStringLiteral("X.VALOR > 0 AND X.IE >= 8")),
            outras && opcoes.AutorizadoSoDasEscolhidas
                ? orcado
                : orcado + QStringLiteral(" + ") +
                      alteracoes(fonte && !opcoes.AutorizadoDasFontesComTodasAlteracoes ? positivoOrdinario
                                                                                          : QString()),
            orcado);
}

QString SomaValores(bool execucao) {
    QStringList s;
    for (const char *c : {"VLORCADO", "VLSUPLEMENTACAO", "VLREDUCAO", "VLCREDITOESP",
                          "VLCREDITOEXTRAORDINARIO", "VLTRANSPOSICAORECURSO", "VLAUTORIZADO"})
        s << QStringLiteral("CAST(SUM(%1) AS NUMERIC(14,2)) AS %1").arg(QLatin1String(c));
    if (execucao)
        for (const char *c : {"VLEMPENHADO", "VLLIQUIDADO", "VLPAGO"})
            s << QStringLiteral("CAST(SUM(%1) AS NUMERIC(14,2)) AS %1").arg(QLatin1String(c));
    return s.join(QStringLiteral(", "));
}

const QString kElemento = QStringLiteral("%1.CATEGORIA || %1.GRUPO || %1.MODALIDADE || %1.ELEMENTO");

// The allocations C (of an entity D) of the entities not chosen whose budget changes and execution count
// on the records of the chosen ones (TOpcoesBalancoDES::MovimentosDeQualquerEntidade): those of a chosen
// entity's court organ, function, subfunction, program and project, at `nivel` 2 and 3 also of its
// expense category (CATEC, the element with its breakdown: an allocation of the same element under
// another breakdown counts on the action alone) and at 3 of its source. A condition on C, and the unit
// of the chosen entities they count under (the first when the chosen ones of the organ have more than
// one).
struct TOutrasAlocacoes {
    QString condicao, unidade;
};
TOutrasAlocacoes OutrasAlocacoes(const QString &ents, int nivel, const TOpcoesBalancoDES &opcoes) {
    QString mesma = QStringLiteral("D2.CODAUDESP = D.CODAUDESP AND C2.FUNCAO = C.FUNCAO AND C2.SUBFUNCAO = "
                                   "C.SUBFUNCAO AND C2.PROGRAMA = C.PROGRAMA AND C2.PROJATIV = C.PROJATIV");
    if (nivel >= 2)
        mesma += QStringLiteral(" AND %1 = %2 AND C2.CATEC IS NOT DISTINCT FROM C.CATEC")
                     .arg(kElemento.arg(QStringLiteral("C2")), kElemento.arg(QStringLiteral("C")));
    if (nivel >= 3)
        mesma += QStringLiteral(" AND ") + MesmaFonte(QStringLiteral("C"), QStringLiteral("C2"));
    // the chosen allocations the row counts with, as they are selected at their level
    const QString escolhidas =
        QStringLiteral("(SELECT %1 FROM DESDIS C2 JOIN TABEMPRESA D2 ON D2.EMPRESA = C2.EMPRESA "
                       "%6%2 WHERE C2.EMPRESA IN (%3)%4 AND %5)")
            .arg(QStringLiteral("%1"),
                 nivel == 1 ? u' ' + ProjetoDaAlocacao(QStringLiteral("C2"), QStringLiteral("TA2"),
                                                       QStringLiteral("P2"), opcoes)
                            : QString(),
                 ents, nivel == 1 ? QString() : QStringLiteral(" AND C2.EXTRA = 'N'"), mesma,
                 UnidadeDaAlocacao(QStringLiteral("C2"), QStringLiteral("E2"), opcoes));
    return {QStringLiteral("C.EMPRESA NOT IN (%1) AND EXISTS %2").arg(ents, escolhidas.arg(QStringLiteral("0"))),
            escolhidas.arg(QStringLiteral("MIN(D2.COD_UNID)"))};
}

// The seven action fields with the unit `unidade` (the entity's own by default).
QString Acao(const QString &unidade) {
    return unidade.isEmpty()
               ? kAcao
               : QString(kAcao).replace(QStringLiteral("D.COD_UNID AS"), unidade + QStringLiteral(" AS"));
}

QString SqlAcoes(const QString &ents, const TOpcoesBalancoDES &opcoes) {
    // Allocations without an action give no record (inner join), nor do their details.
    const QString unidade = UnidadeDaAlocacao(QStringLiteral("C"), QStringLiteral("E"), opcoes);
    QString linhas = QStringLiteral("SELECT %1, TBPRJ.NOME AS DESCPROJATIV, %2 FROM DESDIS C "
                                    "JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA %4 %5 "
                                    "WHERE C.EMPRESA IN (%3)")
                         .arg(kAcao, ValoresOrcamento(false, opcoes), ents, unidade,
                              ProjetoDaAlocacao(QStringLiteral("C"), QStringLiteral("TA"), QStringLiteral("TBPRJ"),
                                                opcoes));
    if (opcoes.MovimentosDeQualquerEntidade) {
        const TOutrasAlocacoes o = OutrasAlocacoes(ents, 1, opcoes);
        linhas += QStringLiteral(" UNION ALL SELECT %1, CAST(NULL AS VARCHAR(250)), %2 FROM DESDIS C "
                                 "JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA %4 WHERE %3")
                      .arg(Acao(o.unidade), ValoresOrcamento(false, opcoes, true), o.condicao,
                           unidade);
    }
    return QStringLiteral("WITH RECURSIVE TAB AS (%1) "
                          "SELECT %2, MAX(DESCPROJATIV) AS DESCPROJATIV, %3 FROM TAB GROUP BY %2 "
                          "ORDER BY CODORGAO, CODUNIDADE, NROPROJATIV, CODPROGRAMA, CODFUNCAO, CODSUBFUNCAO, "
                          "NATUREZAACAO")
        .arg(linhas, kChavesAcao, SomaValores(false));
}

QString SqlElementos(const QString &ents, bool fonte, const TOpcoesBalancoDES &opcoes) {
    const QString colFonte =
        fonte ? QStringLiteral(", ") + SqlFonte(QStringLiteral("C.FONGRUPO"), QStringLiteral("C.FONCODIGO"))
              : QString();
    const QString chaves = kChavesAcao + QStringLiteral(", ELEMENTODESPESA") +
                           (fonte ? QStringLiteral(", FONGRUPO, FONCODIGO") : QString());
    // a source's code as the rows spell it: its longest spelling; the sources come in the order of
    // their group and code as texts, as the rows spell them (code "20" before code "5")
    const QString tamanho =
        fonte ? QStringLiteral("MAX(TAMCODIGO) AS TAMCODIGO, MIN(GRUPOGRAVADO) AS GRUPOGRAVADO, "
                               "MIN(CODIGOGRAVADO) AS CODIGOGRAVADO, ")
              : QString();
    const QString ordem =
        kChavesAcao + QStringLiteral(", ELEMENTODESPESA") +
        (fonte ? QStringLiteral(", GRUPOGRAVADO, CODIGOGRAVADO, FONGRUPO, FONCODIGO") : QString());
    // the allocations meeting `condicao`, under the unit `unidade` (their own by default); `outras`: those
    // of the entities not chosen, without their budget
    auto linhas = [&](const QString &unidade, bool outras, const QString &condicao) {
        return QStringLiteral("SELECT %1, %2 AS ELEMENTODESPESA%3, %4, %5 FROM DESDIS C "
                              "JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA %7 "
                              "WHERE %6 AND C.EXTRA = 'N'")
            .arg(Acao(unidade), kElemento.arg(QStringLiteral("C")),
                 fonte ? colFonte + QStringLiteral(", CHAR_LENGTH(TRIM(C.FONCODIGO)) AS TAMCODIGO, ") +
                             SqlFonteGravada(QStringLiteral("C"), opcoes.Fonte869NaOrdemComo00)
                       : colFonte,
                 ValoresOrcamento(fonte, opcoes, outras),
                 Execucao(opcoes.ExecucaoPelaChaveDaDotacao
                              ? QStringLiteral("F.FK_DESDIS = C.PK_DESDIS")
                              : QStringLiteral("F.FICHA = C.FICHA AND F.DB = C.DB")),
                 condicao, UnidadeDaAlocacao(QStringLiteral("C"), QStringLiteral("E"), opcoes));
    };
    QString tab = linhas(QString(), false,
                         QStringLiteral("C.EMPRESA IN (%1)").arg(ents));
    if (opcoes.MovimentosDeQualquerEntidade) {
        const TOutrasAlocacoes o = OutrasAlocacoes(ents, fonte ? 3 : 2, opcoes);
        tab += QStringLiteral(" UNION ALL ") + linhas(o.unidade, true, o.condicao);
    }
    return QStringLiteral("WITH RECURSIVE TAB AS (%1) SELECT %2, %4%3 FROM TAB GROUP BY %2 ORDER BY %5")
        .arg(tab, chaves, SomaValores(true), tamanho, ordem);
}

QString SqlDetalhes(const QString &ents, const TOpcoesBalancoDES &opcoes) {
    const QString chaves =
        kChavesAcao + QStringLiteral(", ELEMENTODESPESA, FONGRUPO, FONCODIGO, DETFONTERECURSO");
    // the commitments G of the allocations C meeting `condicao`, under the unit `unidade` (the entity's
    // own by default)
    auto linhas = [&](const QString &unidade, bool semEmpenhado, const QString &condicao,
                      const QString &juncao = QString()) {
        return QStringLiteral("SELECT %1, %2 AS ELEMENTODESPESA, %3, G.VINGRUPO AS DETFONTERECURSO, %4 "
                              "FROM DESDIS C JOIN DESPES G ON G.FICHA = C.FICHA AND G.DB = C.DB "
                              "JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA JOIN TABUNIDADE E ON E.CODLO = C.CODLO AND E.DB = C.DB "
                              "%6WHERE %5 AND C.EXTRA = 'N'")
            .arg(Acao(unidade), kElemento.arg(QStringLiteral("G")),
                 SqlFonte(QStringLiteral("C.FONGRUPO"), QStringLiteral("C.FONCODIGO")),
                 ExecucaoDoEmpenho(semEmpenhado), condicao, juncao);
    };
    QString tab = linhas(QString(), false, QStringLiteral("C.EMPRESA IN (%1)").arg(ents));
    if (opcoes.DetalhesDeQualquerEntidade) {
        // the chosen commitments of the same court organ, action, element and expense category, source
        // and detail: their keys (with the first unit) summed up once and joined to the other entities'
        // commitments, not looked up again for each of them
        const auto [grupo, codigo] = SqlValoresFonte(QStringLiteral("C.FONGRUPO"), QStringLiteral("C.FONCODIGO"));
        const auto [grupo2, codigo2] =
            SqlValoresFonte(QStringLiteral("C2.FONGRUPO"), QStringLiteral("C2.FONCODIGO"));
        const struct {
            QString escolhido, outro;
            bool nulosIguais;
        } chaves[] = {
            {QStringLiteral("D2.CODAUDESP"), QStringLiteral("D.CODAUDESP"), false},
            {QStringLiteral("C2.FUNCAO"), QStringLiteral("C.FUNCAO"), false},
            {QStringLiteral("C2.SUBFUNCAO"), QStringLiteral("C.SUBFUNCAO"), false},
            {QStringLiteral("C2.PROGRAMA"), QStringLiteral("C.PROGRAMA"), false},
            {QStringLiteral("C2.PROJATIV"), QStringLiteral("C.PROJATIV"), false},
            {kElemento.arg(QStringLiteral("C2")), kElemento.arg(QStringLiteral("C")), false},
            {QStringLiteral("C2.CATEC"), QStringLiteral("C.CATEC"), true},
            {kElemento.arg(QStringLiteral("G2")), kElemento.arg(QStringLiteral("G")), false},
            {grupo2, grupo, true},
            {codigo2, codigo, true},
            {QStringLiteral("G2.VINGRUPO"), QStringLiteral("G.VINGRUPO"), true},
        };
        QStringList colunas, posicoes, iguais;
        for (const auto &c : chaves) {
            const QString k = QStringLiteral("K%1").arg(colunas.size());
            posicoes << QString::number(colunas.size() + 1);
            colunas << c.escolhido + QStringLiteral(" AS ") + k;
            iguais << QStringLiteral("K.%1 %2 %3")
                          .arg(k, c.nulosIguais ? QStringLiteral("IS NOT DISTINCT FROM") : QStringLiteral("="),
                               c.outro);
        }
        const QString escolhidos =
            QStringLiteral("JOIN (SELECT %1, MIN(D2.COD_UNID) AS UNIDADE FROM DESDIS C2 JOIN DESPES G2 ON "
                           "G2.FICHA = C2.FICHA AND G2.DB = C2.DB JOIN TABEMPRESA D2 ON D2.EMPRESA = C2.EMPRESA "
                           "JOIN TABUNIDADE E2 ON E2.CODLO = C2.CODLO AND E2.DB = C2.DB WHERE C2.EMPRESA IN (%2) AND C2.EXTRA = 'N' "
                           "GROUP BY %3) K ON %4 ")
                .arg(colunas.join(QStringLiteral(", ")), ents, posicoes.join(QStringLiteral(", ")),
                     iguais.join(QStringLiteral(" AND ")));
        tab += QStringLiteral(" UNION ALL ") +
               linhas(QStringLiteral("K.UNIDADE"), true, QStringLiteral("C.EMPRESA NOT IN (%1)").arg(ents),
                      escolhidos);
    }
    return QStringLiteral("WITH RECURSIVE TAB AS (%1) "
                          "SELECT %2, CAST(SUM(VLEMPENHADO) AS NUMERIC(14,2)) AS VLEMPENHADO, "
                          "CAST(SUM(VLLIQUIDADO) AS NUMERIC(14,2)) AS VLLIQUIDADO, "
                          "CAST(SUM(VLPAGO) AS NUMERIC(14,2)) AS VLPAGO FROM TAB GROUP BY %2 ORDER BY %2")
        .arg(tab, chaves);
}

} // namespace

void GeraBalancoREC(TDmArqsBase &g) {
    GeraBalancoREC(g, TOpcoesBalancoREC{});
}

void GeraBalancoREC(TDmArqsBase &g, const TOpcoesBalancoREC &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("REC")), [&] {
        QVariantMap p;
        const QString ents = ParametrosBalanco(g, p);
        QVariantMap pTextos = p;
        const bool porLinha = opcoes.ReceitasComArrecadacao;
        const QString nomeGravado = QStringLiteral("CAST(A.NOMRE_TCE AS VARCHAR(250))");
        const bool outras = opcoes.MovimentosDeQualquerEntidade;
        const TOrigemReceita origem{opcoes.ReceitaSemOrigemCadastrada};
        AbreConsultaParams(
            g,
            SqlReceitasAgrupadas(
                ents, QStringLiteral("CODORGAO, RUBRICA, ESPECIFICACAO"), true,
                opcoes.DeducoesPelaTabela ? SqlEspecificacaoDeducaoTabela(pTextos) : nomeGravado, porLinha,
                opcoes.OutrasDeducoesComoReceitas, opcoes.NomeDaOrigemPeloNOMRE, outras, origem,
                opcoes.DeducoesAntesDasReceitas, opcoes.DeducaoPrevistaUmaVez),
            pTextos);
        TFDQuery *q = g.CdsSql, *fontes = g.CdsSql2, *detalhes = g.CdsSql3;
        const TLimpaFiltro limpa2(fontes), limpa3(detalhes);
        AbreDetalhe(fontes,
                    SqlReceitasAgrupadas(ents, QStringLiteral("CODORGAO, RUBRICA, FONGRUPO, FONCODIGO"), true,
                                         nomeGravado, porLinha, opcoes.OutrasDeducoesComoReceitas,
                                         opcoes.NomeDaOrigemPeloNOMRE, outras, origem, false,
                                         opcoes.DeducaoPrevistaUmaVez),
                    p);
        AbreDetalhe(detalhes,
                    SqlReceitasAgrupadas(
                        ents, QStringLiteral("CODORGAO, RUBRICA, FONGRUPO, FONCODIGO, VINGRUPO"), false,
                        nomeGravado, porLinha, opcoes.OutrasDeducoesComoReceitas,
                        opcoes.NomeDaOrigemPeloNOMRE, outras, origem, false, opcoes.DeducaoPrevistaUmaVez),
                    p);
        auto inicio = [&](const char *tipo, TClientDataSet *ds) {
            return Junta({g.FormataCampo("N", QLatin1String(tipo), 2),
                          g.FormataCampo("N", Campo(ds, "CODORGAO"), 2, "CodOrgao"),
                          g.FormataCampo("N", Rubrica(ds), 9, "Rubrica")});
        };
        for (q->First(); !q->Eof(); q->Next()) {
            TRegistroFixo(g)
                .Anexa(inicio("10", q))
                .Anexa("S", Campo(q, "ESPECIFICACAO"), 100)
                .Anexa("V", Campo(q, "VLPREVISTO"), 13, "VlPrevisto")
                .Anexa("V", Campo(q, "VLATUALIZADO"), 13, "VlAtualizado")
                .Anexa("V", Campo(q, "VLARRECADADO"), 13, "VlArrecadado")
                .Anexa(CampoSequencia(g))
                .Grava();
            // a source, and a source detail, with nothing collected is left out under its revenue
            for (FiltraDetalhe(fontes, q, {"CODORGAO", "RUBRICA"}); !fontes->Eof(); fontes->Next()) {
                if (Valor(fontes, "VLARRECADADO").IsZero())
                    continue;
                const QString fonte = FonteREC(fontes, opcoes.FonteComoGravada);
                TRegistroFixo(g)
                    .Anexa(inicio("11", fontes))
                    .Anexa("N", fonte, 3, "FonteRecurso")
                    .Anexa("V", Campo(fontes, "VLPREVISTO"), 13, "VlPrevisto")
                    .Anexa("V", Campo(fontes, "VLATUALIZADO"), 13, "VlAtualizado")
                    .Anexa("V", Campo(fontes, "VLARRECADADO"), 13, "VlArrecadado")
                    .Anexa("S", QString(), 97)
                    .Anexa(CampoSequencia(g))
                    .Grava();
                for (FiltraDetalhe(detalhes, fontes, {"CODORGAO", "RUBRICA", "FONGRUPO", "FONCODIGO"});
                     !detalhes->Eof(); detalhes->Next()) {
                    if (Valor(detalhes, "VLARRECADADO").IsZero())
                        continue;
                    TRegistroFixo(g)
                        .Anexa(inicio("12", detalhes))
                        .Anexa("N", fonte, 3, "FonteRecurso")
                        .Anexa("N", Campo(detalhes, "VINGRUPO"), 3, "vingrupo")
                        .Anexa("V", Campo(detalhes, "VLARRECADADO"), 13, "VlArrecadado")
                        .Anexa("S", QString(), 120)
                        .Anexa(CampoSequencia(g))
                        .Grava();
                }
            }
        }
        g.FechaArquivo(150);
    });
}

void GeraBalancoDES(TDmArqsBase &g) {
    GeraBalancoDES(g, TOpcoesBalancoDES{});
}

void GeraBalancoDES(TDmArqsBase &g, const TOpcoesBalancoDES &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("DES")), [&] {
        QVariantMap p;
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        AbreConsultaParams(g, SqlAcoes(ents, opcoes), p);
        TFDQuery *q = g.CdsSql, *elementos = g.CdsSql2, *fontes = g.CdsSql3, *detalhes = g.CdsSql4;
        const TLimpaFiltro limpa2(elementos), limpa3(fontes), limpa4(detalhes);
        AbreDetalhe(elementos, SqlElementos(ents, false, opcoes), p);
        AbreDetalhe(fontes, SqlElementos(ents, true, opcoes), p);
        AbreDetalhe(detalhes, SqlDetalhes(ents, opcoes), p);

        auto acao = [&](const char *tipo, TClientDataSet *ds) {
            return Junta({g.FormataCampo("N", QLatin1String(tipo), 2),
                          g.FormataCampo("N", Campo(ds, "CODPROGRAMA"), 4, "CodPrograma"),
                          g.FormataCampo("N", Campo(ds, "CODORGAO"), 2, "CodOrgao"),
                          g.FormataCampo("N", Campo(ds, "CODUNIDADE"), 2, "CodUnidade"),
                          g.FormataCampo("N", Campo(ds, "CODFUNCAO"), 2, "CodFuncao"),
                          g.FormataCampo("N", Campo(ds, "CODSUBFUNCAO"), 3, "CodSubFuncao"),
                          g.FormataCampo("N", Campo(ds, "NATUREZAACAO"), 1, "naturezaAcao"),
                          g.FormataCampo("N", Campo(ds, "NROPROJATIV"), 3, "nroProjativ")});
        };
        auto v = [&](TClientDataSet *ds, const char *coluna) {
            return g.FormataCampo("V", Campo(ds, coluna), 13, QLatin1String(coluna));
        };
        auto orcamento = [&](TClientDataSet *ds) {
            return Junta({v(ds, "VLORCADO"), v(ds, "VLSUPLEMENTACAO"), v(ds, "VLREDUCAO"),
                          v(ds, "VLCREDITOESP"), v(ds, "VLCREDITOEXTRAORDINARIO"),
                          g.FormataCampo("V", "0", 13, "vlLimitacaoEmpenho"),
                          g.FormataCampo("V", "0", 13, "vlReversaoLimitacaoEmpenho"),
                          g.FormataCampo("V", "0", 13, "vlCorrecaoOrcamento"),
                          g.FormataCampo("V", "0", 13, "vlAnulacaoRealocacao"),
                          v(ds, "VLTRANSPOSICAORECURSO"), v(ds, "VLAUTORIZADO")});
        };
        auto execucao = [&](TClientDataSet *ds) {
            if (opcoes.ExecucaoSemZeros)
                return Junta({v(ds, "VLEMPENHADO"), v(ds, "VLLIQUIDADO"), v(ds, "VLPAGO"),
                              g.FormataCampo("S", QString(), 3 * 13)});
            return Junta({v(ds, "VLEMPENHADO"), v(ds, "VLLIQUIDADO"), v(ds, "VLPAGO"),
                          g.FormataCampo("V", "0", 13), g.FormataCampo("V", "0", 13),
                          g.FormataCampo("V", "0", 13)});
        };
        auto elemento = [&](TClientDataSet *ds) {
            return g.FormataCampo("N", Campo(ds, "ELEMENTODESPESA"), 6, "ElementoDespesa");
        };
        auto fonte = [&](TClientDataSet *ds, bool comoGravada = false) {
            return g.FormataCampo("N", FonteREC(ds, comoGravada), 3, "FonteRecurso");
        };
        const QStringList chavesElemento = kColunasAcao + QStringList{"ELEMENTODESPESA"};
        const QStringList chavesFonte = chavesElemento + QStringList{"FONGRUPO", "FONCODIGO"};

        for (q->First(); !q->Eof(); q->Next()) {
            TRegistroFixo(g)
                .Anexa(acao("10", q))
                .Anexa("S", Campo(q, "DESCPROJATIV"), 200)
                .Anexa(orcamento(q))
                .Anexa("S", QString(), 39)
                .Anexa(CampoSequencia(g))
                .Grava();
            for (FiltraDetalhe(elementos, q, kColunasAcao); !elementos->Eof(); elementos->Next()) {
                TRegistroFixo(g)
                    .Anexa(acao("11", elementos))
                    .Anexa(elemento(elementos))
                    .Anexa(orcamento(elementos))
                    .Anexa(execucao(elementos))
                    .Anexa("S", QString(), 155)
                    .Anexa(CampoSequencia(g))
                    .Grava();
                for (FiltraDetalhe(fontes, elementos, chavesElemento); !fontes->Eof(); fontes->Next()) {
                    TRegistroFixo(g)
                        .Anexa(acao("12", fontes))
                        .Anexa(elemento(fontes))
                        .Anexa(fonte(fontes, opcoes.FonteDasFontesComoGravada))
                        .Anexa(orcamento(fontes))
                        .Anexa(execucao(fontes))
                        .Anexa("S", QString(), 152)
                        .Anexa(CampoSequencia(g))
                        .Grava();
                    for (FiltraDetalhe(detalhes, fontes, chavesFonte); !detalhes->Eof(); detalhes->Next())
                        TRegistroFixo(g)
                            .Anexa(acao("13", detalhes))
                            .Anexa(elemento(detalhes))
                            .Anexa(fonte(detalhes))
                            .Anexa("N", Campo(detalhes, "DETFONTERECURSO"), 3, "detFonteRecurso")
                            .Anexa(execucao(detalhes))
                            .Anexa("S", QString(), 292)
                            .Anexa(CampoSequencia(g))
                            .Grava();
                }
            }
        }
        g.FechaArquivo(399);
    });
}
