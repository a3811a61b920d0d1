// Planning files IDE, ORGAO, UOC and ISI: the municipality, its entities, budget units and software.
#include "generation/writers/LoaComum.h"

#include "foundation/core/FornecedorSoftware.h"
#include "foundation/utils/Rotinas.h"

// Default options stand for the 2026 layout; the same holds for the other one-argument writers
// below.
void GeraLoaIDE(TDmArqsBase &g) {
    GeraLoaIDE(g, TOpcoesLoa());
}

// Writes a single record of 32 characters. The plan years are scalar subqueries in the select
// list, so a database without a plan still returns its client row, with null years, instead of no
// row at all.
void GeraLoaIDE(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = QStringLiteral("IDE.TXT");
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // The plan's years: of the plan cycle, or of the plan law itself (not an amending law).
        const QString anos =
            o.PlanoAnterior
                ? QStringLiteral("(SELECT FIRST 1 Y.ANOINI FROM PPA_CADASTRO Y WHERE Y.MODULO = 'PPA' AND "
                                 "Y.TIPO_LANC = 'NV') AS ANOINICIALPPA, "
                                 "(SELECT FIRST 1 Y.ANOFIM FROM PPA_CADASTRO Y WHERE Y.MODULO = 'PPA' AND "
                                 "Y.TIPO_LANC = 'NV') AS ANOFINALPPA ")
                : QStringLiteral("(SELECT FIRST 1 P.ANO1 FROM PLA_CICLOPPA P) AS ANOINICIALPPA, "
                                 "(SELECT FIRST 1 P.ANO4 FROM PLA_CICLOPPA P) AS ANOFINALPPA ");
        // ORDER BY C.DB decides which client row FIRST 1 takes when CADCLI holds several.
        g.AbreConsulta(
            QStringLiteral("SELECT FIRST 1 C.COD_MUNIC AS CODMUNICIPIO, C.MEXER AS ANOREFERENCIALOA, ") +
            anos + QStringLiteral("FROM CADCLI C ORDER BY C.DB"));
        TFDQuery *q = g.CdsSql;
        const QString anoInicial = Campo(q, "ANOINICIALPPA");
        // A missing first year adds an "E" row to the log but does not stop the writer: the record
        // below is still written with the field empty.
        if (TextoEmBranco(anoInicial))
            g.GravaLog(QStringLiteral("L.0001"), QStringLiteral("Ano Inicial do PPA não informado"),
                       QStringLiteral("E"), g.Arq, QStringLiteral("Lei do PPA não Cadastrada"),
                       QStringLiteral("Entre no Módulo PPA > Menu PPA > 02 - Lei do PPA e informe"), g.Seq);
        TRegistroFixo(g)
            .Anexa("N", "40", 2)
            .Anexa("N", g.CodMun, 4, "codmunicipio")
            .Anexa("N", Campo(q, "ANOREFERENCIALOA"), 4, "anoreferencialoa")
            .Anexa("N", anoInicial, 4, "anoinicialPPA")
            .Anexa("N", Campo(q, "ANOFINALPPA"), 4, "anofinalPPA")
            .Anexa("S", g.DtGeracao, 8, "dtgeracao")
            .Anexa("N", QString::number(g.Seq), 6, "sequencial")
            .Grava();
        // The other writers of this group pass their record length less 8 as the trailer filler;
        // this one passes 0.
        g.FechaArquivo(0);
    });
}

void GeraLoaORGAO(TDmArqsBase &g) {
    GeraLoaORGAO(g, TOpcoesLoa());
}

// Picks the entities and their CPF in one query, then settles the court type row by row in code,
// logs a missing CPF and writes the record either way. The options choose between three sources
// for the CPF: the entity register, the manager in office with the register as a fallback, or the
// head of government for the city hall.
void GeraLoaORGAO(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = QStringLiteral("ORGAO.TXT");
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // A manager (type 1 or 2) in office during the exercise; the city hall reports the head of
        // government's CPF instead, once per manager found. Without that rule the entity register's
        // own CPF stands in when no manager is in office.
        const QString vigente = QStringLiteral("EXTRACT(YEAR FROM %1.DATA_INICIO) <= :ANO AND "
                                               "EXTRACT(YEAR FROM %1.DATA_FIM) >= :ANO");
        // `vigente` compares years only: a term from 2025 to 2028 covers exercise 2026, and so
        // does one ending in January 2026. A null DATA_FIM fails the comparison, so that term does
        // not count. In the fallback form R.EMPRESA is null only when no manager matched; a
        // manager found with a blank CPF keeps the blank and is logged below.
        const QString cpf =
            o.CpfDoChefeDeGoverno
                ? QStringLiteral("CASE WHEN E.TIPO = 1 THEN (SELECT FIRST 1 C.CPF FROM RESPONSAVEIS C "
                                 "WHERE C.EMPRESA = E.EMPRESA AND SUBSTRING(C.TIPO_RESP FROM 1 FOR 1) = '8' "
                                 "AND %1) ELSE R.CPF END")
                      .arg(vigente.arg(QStringLiteral("C")))
                : QStringLiteral("CASE WHEN R.EMPRESA IS NULL THEN E.CPF_AUTORID ELSE R.CPF END");
        // The register form needs no join and yields one row per entity. In the other form the
        // manager's conditions stand in the ON clause, not in WHERE, so an entity without a
        // manager in office keeps its row; two managers in office give two rows and so two
        // records.
        if (o.OrgaosPeloCadastro)
            g.AbreConsulta(QStringLiteral(
                "SELECT E.CODAUDESP, E.EMPRESA, E.NOME, E.TIPO, E.CPF_AUTORID FROM TABEMPRESA E "
                "WHERE EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = E.EMPRESA) ORDER BY E.EMPRESA"));
        else
            AbreConsultaParams(
                g,
                QStringLiteral("SELECT E.CODAUDESP, E.EMPRESA, E.NOME, E.TIPO, %1 AS CPF_AUTORID "
                               "FROM TABEMPRESA E LEFT JOIN RESPONSAVEIS R ON R.EMPRESA = E.EMPRESA "
                               "AND SUBSTRING(R.TIPO_RESP FROM 1 FOR 1) IN ('1', '2') AND %2 "
                               "WHERE EXISTS (SELECT 1 FROM DESORC O WHERE O.EMPRESA = E.EMPRESA) %3")
                    .arg(cpf, vigente.arg(QStringLiteral("R")),
                         o.PlanoAnterior && o.OrgaosSoDoOrcamento
                             ? QString()
                             : QStringLiteral("OR EXISTS (SELECT 1 FROM %1 A WHERE A.EMPRESA = E.EMPRESA%2)")
                                   .arg(o.PlanoAnterior ? QStringLiteral("PPA_ACOES")
                                                        : QStringLiteral("PLA_PPAACOES"),
                                        // the actions of the plan law, not of its amendments
                                        o.PlanoAnterior ? QStringLiteral(" AND A.TIPO_LANC = 'NV'")
                                                        : QString())),
                {{QStringLiteral("ANO"), g.Exerc.toInt()}});
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // The type is worked out here and not in SQL because an unmapped entity may need a
            // second query. That query goes through the connection and not through CdsSql, so this
            // loop keeps its place. The action tables it reads must be those of the same plan
            // generation as the main query.
            QString tipo = CodigoTipoEntidadeTCE(Campo(q, "NOME"), q->FieldByName("TIPO").Value());
            if (tipo.isEmpty() && o.TipoSemMapaPelaUnidade)
                tipo = TipoPrimeiraUnidadeEmUso(g, q->FieldByName("EMPRESA").Value(),
                                                o.PlanoAnterior ? TAcoesPlano::PpaAcoes
                                                                : TAcoesPlano::PlaPpaAcoes);
            // Punctuation is removed for the 11-character field: "123.456.789-09" becomes
            // "12345678909". The blank tests below look at the stored text, not at this one.
            const QString cpf = SomenteNumeros(Campo(q, "CPF_AUTORID"));
            // Without the head-of-government rule the CPF can come from the entity register, so
            // the log text sends the user to that screen and names no entity.
            if (Campo(q, "CPF_AUTORID").trimmed().isEmpty() && !o.CpfDoChefeDeGoverno) {
                g.GravaLog(QStringLiteral("L.0002"), QStringLiteral("CPF do Gestor Inválido"),
                           QStringLiteral("E"), g.Arq, QStringLiteral("CPF do Gestor não informado"),
                           QStringLiteral("Entre no \"Módulo Orçamento > 04 - Cadastros Auxiliares > 04.01 - "
                                          "Cadastro de Entidades\" e informe"),
                           g.Seq);
            } else if (Campo(q, "CPF_AUTORID").trimmed().isEmpty()) {
                const QString ent = Campo(q, "EMPRESA") + QStringLiteral(" - ") + Campo(q, "NOME");
                // `tipo` is two-digit text, so "01" reads as 1. An empty type reads as 0 and gets
                // the manager's text.
                if (tipo.toInt() == 1)
                    g.GravaLog(
                        QStringLiteral("L.0002"), QStringLiteral("CPF do Chefe de Governo Inválido"),
                        QStringLiteral("E"), g.Arq,
                        QStringLiteral("CPF do Chefe de Governo não informado/cadastrado  - Ent.") + ent,
                        QStringLiteral("TORVIM - Configurações e aba \"Responsáveis\" e informe o CPF do "
                                       "Prefeito!\r\rAtenção com o mandato e Tipo Responsável:  8 - Chefe de "
                                       "Governo , com os dados do Prefeito"),
                        g.Seq);
                else
                    g.GravaLog(
                        QStringLiteral("L.0002"), QStringLiteral("CPF do Gestor Inválido"),
                        QStringLiteral("E"), g.Arq,
                        QStringLiteral("CPF do Gestor não informado - Ent.") + ent,
                        QStringLiteral("TORVIM - Configurações e aba \"Responsáveis\" e informe!\r\rAtenção "
                                       "com a vigência do cargo"),
                        g.Seq);
            }
            // Each record has 23 characters: 2 + 2 + 11 + 2 + 6. A change of width here must be
            // followed in the trailer filler of 15 passed below.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODAUDESP"), 2, "CODAUDESP")
                .Anexa("N", cpf, 11, "CPF_AUTORID")
                .Anexa("N", tipo, 2, "TIPO")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        }
        g.FechaArquivo(15);
    });
}

namespace {

// The type of a plan action's unit: its entity's court type, else (when the year says so) the unit's own.
QString TipoDaAcao(const TOpcoesLoa &o) {
    // Returns a SQL expression, not a value, and the query that receives it must use the alias E
    // for TABEMPRESA and U for TABUNIDADE. An entity of TIPO 9 gives '08' whatever its unit says;
    // for an unmapped type the CASE is NULL and a unit code '7' gives '07'.
    const QString entidade = SqlCodigoTipoEntidadeTCE(QStringLiteral("E"));
    return o.TipoSemMapaPelaUnidade ? QStringLiteral("COALESCE(%1, LPAD(U.CODTCE, 2, '0'))").arg(entidade)
                                    : entidade;
}

// UOC from the plan tables before 2026: the units of budget expense without plan actions, and the
// units of the plan actions (the actions matched to their unit by power, organ and unit).
QString SqlUnidadesPlanoAnterior(const TOpcoesLoa &o) {
    // One matching rule serves both halves of the union: it excludes a unit from the expense half
    // and joins it in the action half. If the two drifted apart, a unit could be listed twice or
    // be lost.
    const QString daUnidade =
        QStringLiteral("U.PODER = A.PODER AND U.ORGAO = A.ORGAO AND U.UNIDADE = A.UNIDADE");
    // UNION ALL removes no duplicates between its halves; the NOT EXISTS keeps a unit from
    // entering by both. That test has no entity condition, so an action of any entity moves the
    // unit to the second half, where the entity is the action's own. The column names the writer
    // reads come from the first SELECT.
    return QStringLiteral(
               "SELECT DISTINCT E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, U.NOME AS DESCUNIDADE, "
               "CAST(U.CODTCE AS VARCHAR(2)) AS TIPOUNIDADE "
               "FROM DESDIS D JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO AND U.UNIDADE = "
               "D.UNIDADE "
               "JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N' "
               "AND NOT EXISTS (SELECT 1 FROM PPA_ACOES A WHERE %1) "
               "UNION ALL "
               "SELECT DISTINCT E.CODAUDESP, U.CODAUDESP, U.NOME, "
               "CAST(%2 AS VARCHAR(2)) "
               "FROM PPA_ACOES A JOIN TABUNIDADE U ON %1 "
               "JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA")
        .arg(daUnidade, TipoDaAcao(o));
}

} // namespace

void GeraLoaUOC(TDmArqsBase &g) {
    GeraLoaUOC(g, TOpcoesLoa());
}

// Lists budget units with the code of their entity, one record per row of the query. Units without
// plan actions carry their own court type, and units reached through an action take the type from
// TipoDaAcao. Both plan generations return the same four columns, so the loop does not need to
// know which query ran.
void GeraLoaUOC(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("UOC"));
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // Placed in both the revenue and the expense branch through %1, it leaves units with
        // actions to the third branch, where their type follows the entity. It depends on the
        // alias U being TABUNIDADE in each.
        const QString semAcao = QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM PLA_PPAACOES A WHERE A.FK_TABUNIDADE = U.PK_TABUNIDADE)");
        g.AbreConsulta(
            o.PlanoAnterior
                ? SqlUnidadesPlanoAnterior(o)
                : QStringLiteral(
                      "SELECT DISTINCT E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, U.NOME AS "
                      "DESCUNIDADE, "
                      "CAST(U.CODTCE AS VARCHAR(2)) AS TIPOUNIDADE "
                      "FROM RECDIS R JOIN TABUNIDADE U ON U.PK_TABUNIDADE = R.FK_TABUNIDADE "
                      "JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA WHERE R.EXTRA = 'N' AND %1 "
                      "UNION ALL "
                      "SELECT DISTINCT E.CODAUDESP, U.CODAUDESP, U.NOME, CAST(U.CODTCE AS VARCHAR(2)) "
                      "FROM DESDIS D JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO AND "
                      "U.UNIDADE = "
                      "D.UNIDADE "
                      "JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N' AND %1 "
                      "UNION ALL "
                      "SELECT DISTINCT E.CODAUDESP, U.CODAUDESP, U.NOME, "
                      "CAST(%2 AS VARCHAR(2)) "
                      "FROM PLA_PPAACOES A JOIN TABUNIDADE U ON U.PK_TABUNIDADE = A.FK_TABUNIDADE "
                      "JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA")
                      .arg(semAcao, TipoDaAcao(o)));
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CODORGAO")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "CODUNIDADE")
                .Anexa("S", Campo(q, "DESCUNIDADE"), 50, "DESCUNIDADE")
                .Anexa("N", Campo(q, "TIPOUNIDADE"), 2, "TIPOUNIDADE")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        // The record has 64 characters, and 56 is that length less 8.
        g.FechaArquivo(56);
    });
}

// Returns the record it was given, not yet written, so that a caller can append its own closing
// fields before Grava. The fields here add up to 528 characters.
TRegistroFixo &AnexaFornecedorISI(TRegistroFixo &r, const TFornecedorSoftware &f, const QString &razaoSocial,
                                  const QString &versao) {
    // The order of the calls is the layout of the record, so a field cannot be moved without
    // shifting those after it. The version loses its dots: "2.10.3" becomes "2103".
    return r.Anexa("N", "10", 2)
        .Anexa("N", f.CNPJ, 14, "cnpj")
        .Anexa("N", "2", 1)
        .Anexa("S", razaoSocial, 100)
        .Anexa("S", f.Endereco, 50)
        .Anexa("S", f.Bairro, 20)
        .Anexa("S", f.Cidade, 20)
        .Anexa("S", f.UF, 2)
        .Anexa("S", f.CEP, 8)
        .Anexa("S", f.Telefone, 10)
        .Anexa("S", f.Email, 80)
        .Anexa("S", f.ContatoCPF, 11)
        .Anexa("S", f.ContatoNome, 50)
        .Anexa("S", f.ContatoEmail, 100)
        .Anexa("S", f.NomeSistema, 50)
        .Anexa("S", SomenteNumeros(versao), 10, "versao");
}

void GravaRegistroISI(TDmArqsBase &g, const TFornecedorSoftware &f, const QString &razaoSocial,
                      const QString &versao) {
    // A named record is needed because AnexaFornecedorISI takes a non-const reference, which
    // cannot bind to a temporary as the chains of the other writers do.
    TRegistroFixo r(g);
    AnexaFornecedorISI(r, f, razaoSocial, versao).Anexa("N", QString::number(g.Seq), 6, "sequencial").Grava();
    // The six-digit sequence brings the 528 characters to 534, and 526 is that length less 8.
    // Widths changed in AnexaFornecedorISI must be reflected here.
    g.FechaArquivo(526);
}

void GeraLoaISI(TDmArqsBase &g) {
    GeraLoaISI(g, TOpcoesLoa());
}

// The supplier's data and the optional client query come before AbreArquivo, so a failure in
// either happens before the file is opened.
void GeraLoaISI(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("ISI"));
    ExecutaEscritor(g, nome, [&] {
        // the planning record carries a company name of its own, which falls back to the supplier's
        const TFornecedorSoftware f = TFornecedorSoftware::Carregar();
        // No field of this result is used in the record, whose content comes from the supplier's
        // data, the version and the sequence.
        if (o.ConsultaClienteISI)
            g.AbreConsulta(QStringLiteral("SELECT * FROM CADCLI"));
        g.AbreArquivo(nome);
        GravaRegistroISI(g, f, o.RazaoSocialDoFornecedor ? f.RazaoSocial : f.RazaoSocialPlanejamento,
                         VersaoExecutavel());
    });
}
