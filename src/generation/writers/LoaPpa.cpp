// Planning files LPP, PRO and AMP: the multi-year plan's laws, its programs, and its actions with goals.
#include "generation/writers/LoaComum.h"

#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <map>
#include <tuple>

namespace {

// Gives 1 January of the year in Exerc, the date bound to :INICIO wherever a query here takes one.
// For "2025" it is 2025-01-01. A text that is not a number turns into year 0, for which Qt builds
// an invalid date.
QDate InicioExercicio(const TDmArqsBase &g) {
    return QDate(g.Exerc.toInt(), 1, 1);
}

QString Valor(const Currency &c) {
    return CurrToStr(c);
}

// Fixes what the law messages have in common: severity "E", the current file and the current
// sequence number. It only logs, so a caller that goes on to write the record does so whatever was
// reported.
void LogaLei(TDmArqsBase &g, const QString &codigo, const QString &descricao, const QString &problema,
             const QString &solucao) {
    g.GravaLog(codigo, descricao, QStringLiteral("E"), g.Arq, problema, solucao, g.Seq);
}

// Records "x0" (the law) and "x1" (its publication) from the current row of the main query.
void GravaLei(TDmArqsBase &g, const QString &tipoLei, const QString &tipoPub, const TOpcoesLoa &o) {
    // The query is shared through g, so this must run while CdsSql still stands on the law to be
    // written. A closed or empty query does not stop the records: both are still written, with
    // their law fields empty.
    TFDQuery *q = g.CdsSql;
    const bool temLinha = q->Active() && !q->IsEmpty();
    const QString lei = temLinha ? Campo(q, "LEI") : QString();
    const QDate dtLei = temLinha ? q->FieldByName("DTLEI").AsDate() : QDate();
    // The widths add up to 2 + 6 + 8 + 296 + 6 = 318. The option that lets a non-integer law
    // interrupt is passed on only when a row exists, so a law that was never registered does not
    // count as a non-integer one.
    TRegistroFixo(g)
        .Anexa("N", tipoLei, 2)
        .Anexa("N",
               NumeroLeiCampo(g, lei, AnoLei(dtLei), QStringLiteral("lei"), o.LeiComoInteiro,
                              temLinha && o.LeiNaoInteiraInterrompe),
               6, "lei")
        .Anexa("DSBARRA", temLinha ? Campo(q, "DTLEI") : QString(), 8, "DTLEI")
        .Anexa("S", QString(), 296)
        .Anexa("N", QString::number(g.Seq), 6, "sequencial")
        .Grava();
    // This record has other fields but the same total, 2 + 2 + 300 + 8 + 6 = 318. A width changed
    // in one of the two records has to be balanced within it, since one length is given for the
    // whole file when it is closed.
    TRegistroFixo(g)
        .Anexa("N", tipoPub, 2)
        .Anexa("N", temLinha ? Campo(q, "TIPOPUB") : QString(), 2, "TIPOPUB")
        .Anexa("S", temLinha ? Campo(q, "VEICPUBL") : QString(), 300, "VEICPUBL")
        .Anexa("DSBARRA", temLinha ? Campo(q, "DTPUBL") : QString(), 8, "DTPUBL")
        .Anexa("N", QString::number(g.Seq), 6, "sequencial")
        .Grava();
}

} // namespace

void GeraLoaLPP(TDmArqsBase &g) {
    GeraLoaLPP(g, TOpcoesLoa());
}

// Works in two passes over the same query object: the plan's law is read, checked and written as
// records 10 and 11, then the query is reopened for the amending laws, written as 20 and 21.
// Options choose the source register and how many amendments go out, while the checks and GravaLei
// are common to both registers.
void GeraLoaLPP(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("LPP"));
    ExecutaEscritor(g, nome, [&] {
        // The two registers name the publication date differently, so the second one is aliased to
        // DTPUBL. The checks and GravaLei rely on these five column names being the same from
        // either table, and on the alias A, which the conditions added later use.
        g.AbreArquivo(nome);
        // The laws: of the budget laws' register, or of the plan register before 2026.
        const QString colunas =
            o.PlanoAnterior
                ? QStringLiteral("SELECT A.LEI, A.DTLEI, A.TIPOPUB, A.VEICPUBL, A.DTPUBL "
                                 "FROM PPA_CADASTRO A ")
                : QStringLiteral("SELECT A.LEI, A.DTLEI, A.TIPOPUB, A.VEICPUBL, A.DTPUB AS DTPUBL "
                                 "FROM AUTORCAM A ");
        const QString doPlano = QStringLiteral("A.TIPO_LANC = 'NV' AND A.MODULO = 'PPA'");
        // Here a law that merely starts on 1 January of the exercise may stand in for the plan's
        // own law. The CASE puts rows registered as the plan law first, and only the first row is
        // used, so the date match serves when no such row exists. The single arg() call fills both
        // places marked %1.
        if (o.PlanoAnterior && o.LeiDoPlanoPelaVigencia)
            AbreConsultaParams(g,
                               colunas + QStringLiteral("WHERE (%1) OR A.DTINIALT = :INICIO "
                                                        "ORDER BY CASE WHEN %1 THEN 0 ELSE 1 END")
                                             .arg(doPlano),
                               {{QStringLiteral("INICIO"), InicioExercicio(g)}});
        else
            g.AbreConsulta(colunas + (o.PlanoAnterior ? QStringLiteral("WHERE ") + doPlano
                                                      : QStringLiteral("WHERE A.TIPOLEI = 'PPA'")));
        // This pointer stays valid for the amendments too: the second query is opened on the same
        // object, which then replaces the plan law's row. Whatever needs that row has to come
        // before the reopening.
        TFDQuery *q = g.CdsSql;
        const QString solPpa =
            QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe");
        // With no row there is one message, L.0003, and the field checks are skipped. With a row,
        // each empty field gets its own message, so one law can produce several.
        if (q->IsEmpty()) {
            LogaLei(g, "L.0003", "Lei do PPA inválida", "A Lei do PPA não foi informada", solPpa);
        } else {
            q->First();
            if (Campo(q, "LEI").isEmpty())
                LogaLei(g, "L.0004", "Lei do PPA inválida", "A Lei do PPA não foi informada", solPpa);
            if (Campo(q, "DTLEI").isEmpty())
                LogaLei(g, "L.0005", "Data da Lei do PPA inválida", "A Data da Lei do PPA não foi informada",
                        solPpa);
            if (Campo(q, "TIPOPUB").isEmpty())
                LogaLei(g, "L.0006", "Tipo de Publicação da Lei do PPA inválido",
                        "O Tipo de Publicação da Lei do PPA não foi informado", solPpa);
            if (Campo(q, "VEICPUBL").isEmpty())
                LogaLei(g, "L.0007", "Veículo de Publicação da Lei do PPA inválido",
                        "O Veículo de Publicação da Lei do PPA não foi informado", solPpa);
            if (Campo(q, "DTPUBL").isEmpty())
                LogaLei(g, "L.0008", "Data da Lei de Publicação da Lei do PPA inválida",
                        "A Data da Lei de Publicação da Lei do PPA não foi informada", solPpa);
            // The length counts all characters of the stored number, so "12345" is reported and
            // "1234" is not. An empty number has length 0 and is reported only by L.0004, never by
            // both checks.
            if (Campo(q, "LEI").size() > 4)
                LogaLei(g, "L.0009", "Lei do PPA inválida", "O número da lei deve possuir apenas 4 digitos",
                        solPpa);
        }
        // Stands outside the if and else on purpose of the layout: records 10 and 11 are written
        // even when no law was found, after the messages that explain their empty fields.
        GravaLei(g, QStringLiteral("10"), QStringLiteral("11"), o);

        // The latest amending law in force at the start of the exercise, or every one of them (a law
        // registered twice alike counts once).
        const bool todas = o.PlanoAnterior && o.TodasAsLeisDeAlteracao;
        // In the older register the start date is compared with "<" or "<=" by option: for
        // exercise 2025, an amendment starting on 2025-01-01 enters only with "<=". The newer
        // register compares DTVIG with "<=" in each case. The descending DTLEI order puts the
        // latest law first, which the loop below depends on when it takes just one.
        AbreConsultaParams(
            g,
            (todas ? QStringLiteral("SELECT DISTINCT A.LEI, A.DTLEI, A.TIPOPUB, A.VEICPUBL, A.DTPUBL "
                                    "FROM PPA_CADASTRO A ")
                   : colunas) +
                (o.PlanoAnterior
                     // (every law: the distinct rows in the order of their columns, the number as a text
                     // first; the latest alone: by its date)
                     ? QStringLiteral("WHERE A.TIPO_LANC = 'AL' AND A.MODULO = 'ALT' AND "
                                      "A.DTINIALT %1 :INICIO")
                               .arg(o.AlteracaoDoPrimeiroDia ? QStringLiteral("<=") : QStringLiteral("<")) +
                           (todas ? QString() : QStringLiteral(" ORDER BY A.DTLEI DESC"))
                     : QStringLiteral("WHERE A.TIPOLEI = 'ALT' AND A.DTVIG <= :INICIO "
                                      "ORDER BY A.DTLEI DESC")),
            {{QStringLiteral("INICIO"), InicioExercicio(g)}});
        // Without amending laws the loop does not run, so unlike the plan's law no blank 20 and 21
        // records are written. The checks cover only the rows reached: when just the latest law is
        // wanted, older ones are neither checked nor reported.
        for (q->First(); !q->Eof(); q->Next()) {
            const QString solAlt = QStringLiteral("Entre no \"Módulo PPA e clique no menu Alterações > 01 - "
                                                  "\"Alterações\" clique no botão \"Cad.Lei\" e informe");
            if (Campo(q, "LEI").isEmpty())
                LogaLei(g, "L.0010", "Lei de Alteração do PPA inválida",
                        "O número da Lei de Alteração do PPA não foi informada", solAlt);
            if (Campo(q, "DTLEI").isEmpty())
                LogaLei(g, "L.0011", "Data de Lei de Alteração do PPA inválida",
                        "A Data da Lei de Alteração do PPA não foi informada", solAlt);
            if (Campo(q, "TIPOPUB").isEmpty())
                LogaLei(g, "L.0012", "Tipo de Publicação da Lei de Alteração do PPA inválido",
                        "O Tipo de Publicação da Lei de Alteração do PPA não foi informado", solAlt);
            if (Campo(q, "VEICPUBL").isEmpty())
                LogaLei(g, "L.0013", "Veículo de Publicação Lei de Alteração do PPA inválida",
                        "O Veículo de Publicação da Lei de Alteração do PPA não foi informada", solAlt);
            if (Campo(q, "DTPUBL").isEmpty())
                LogaLei(g, "L.0014", "Data de Publicação da Lei de Alteração do PPA inválida",
                        "A Data de Publicação da Lei de Alteração do PPA não foi informada", solAlt);
            if (Campo(q, "LEI").size() > 4)
                LogaLei(g, "L.0015", "Lei de Alteração do PPA inválida",
                        "O número da Lei de Alteração do PPA deve possuir apenas 4 digitos", solAlt);
            GravaLei(g, QStringLiteral("20"), QStringLiteral("21"), o);
            // Stops after the first row, which is the latest law only because the query was sorted
            // by date. When every law is wanted the query has no such order, and the loop runs to
            // the end.
            if (!todas)
                break;
        }
        // The length given is the 318 characters of the field widths less 8. It has to move
        // together with any change to the widths in GravaLei.
        g.FechaArquivo(310);
    });
}

namespace {

// The actions of the plan before 2026 with their program; the indicator is the description of the
// program's first target.
const QString kAcoesProgramaAnterior = QStringLiteral(
    "(SELECT FIRST 1 M.DESCRICAO FROM PPA_METAS M JOIN PPA_PROGRAMA G ON G.CODPROG = M.CODPROG "
    "AND G.DB = M.DB WHERE G.PROGRAMA = L.PROGRAMA AND G.DB = L.DB ORDER BY M.CODMETA) AS INDICADOR "
    "FROM PPA_LISTA_ACOES('A', :INICIO) L "
    "JOIN TABPROGRAMA P ON P.PROGRAMA = L.PROGRAMA AND P.DB = L.DB) X ");

} // namespace

void GeraLoaPRO(TDmArqsBase &g) {
    GeraLoaPRO(g, TOpcoesLoa());
}

// Writes one record per row of a query that already groups the actions by program, so the loop
// only checks and formats. An empty objective or indicator is logged, but the program's record is
// still written.
void GeraLoaPRO(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("PRO"));
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // Each variant is the tail of the inner SELECT: it must supply the INDICADOR column, the
        // FROM with aliases L and P that the columns before it use, and the closing ") X " with
        // its blank, because GROUP BY is appended directly after it.
        const QString acoes =
            o.PlanoAnterior
                ? kAcoesProgramaAnterior
                // The program's plan programs as one row (the greatest of their first indicators): a
                // program in two plan programs counts each action once, not once per plan program.
                : QStringLiteral(
                      "G.INDICADOR "
                      "FROM PLA_PPA_LISTA_ACOES('A', :INICIO) L "
                      "JOIN TABPROGRAMA P ON P.PK_TABPROGRAMA = L.FK_TABPROGRAMA "
                      "JOIN (SELECT GI.FK_TABPROGRAMA, MAX(GI.INDICADOR) AS INDICADOR FROM ("
                      "SELECT G.FK_TABPROGRAMA, (SELECT FIRST 1 C.DESCRICAO FROM PLA_PPAINDICADOR I "
                      "JOIN PLA_PPACADINDICADOR C ON C.PK_PLA_PPACADINDICADOR = I.FK_PLA_PPACADINDICADOR "
                      "WHERE I.FK_PLA_PPAPROG = G.PK_PLA_PPAPROG ORDER BY I.PK_PLA_PPAINDICADOR) AS INDICADOR "
                      "FROM PLA_PPAPROG G) GI GROUP BY GI.FK_TABPROGRAMA) G "
                      "ON G.FK_TABPROGRAMA = L.FK_TABPROGRAMA) X ");
        // Two actions of one program with 100 and 250 in the first year give ANO1 = 350. MAX
        // reduces the indicators to one text without splitting the group, and ignores nulls, so it
        // is null only if no action has one. Name, objective and type are grouping columns: a
        // program with two different names among its actions would give two records.
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT X.PROGRAMA, X.NOMEPROGRAMA, X.OBJETIVO, X.TIPO, MAX(X.INDICADOR) AS INDPROGRAMA, "
                "SUM(X.ANO1_FINAL) AS ANO1, SUM(X.ANO2_FINAL) AS ANO2, SUM(X.ANO3_FINAL) AS ANO3, "
                "SUM(X.ANO4_FINAL) AS ANO4 "
                "FROM (SELECT L.PROGRAMA, L.NOMEPROGRAMA, CAST(SUBSTRING(P.OBJETIVO FROM 1 FOR 300) AS "
                "VARCHAR(300)) "
                "AS OBJETIVO, P.TIPO, L.ANO1_FINAL, L.ANO2_FINAL, L.ANO3_FINAL, L.ANO4_FINAL, ") +
                acoes +
                QStringLiteral("GROUP BY X.PROGRAMA, X.NOMEPROGRAMA, X.OBJETIVO, X.TIPO ORDER BY X.PROGRAMA"),
            {{QStringLiteral("INICIO"), InicioExercicio(g)}});
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString programa = Campo(q, "PROGRAMA");
            // Trimming first makes an objective of blanks alone count as empty. The text was
            // already cut to 300 characters in the query, the width of its field in the record.
            if (Campo(q, "OBJETIVO").trimmed().isEmpty())
                g.GravaLog("L.0016", "Objetivo do Programa Inválido", "E", g.Arq,
                           QStringLiteral("O campo \"Objetivo\" do Programa ") + programa +
                               QStringLiteral(" não pode ser vazio"),
                           QStringLiteral("Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - "
                                          "Programas\" e informe"),
                           g.Seq);
            if (Campo(q, "INDPROGRAMA").trimmed().isEmpty())
                g.GravaLog(
                    "L.0040", "Indicador do Programa Inválido", "E", g.Arq,
                    QStringLiteral("O campo \"Indicador\" do Programa ") + programa +
                        QStringLiteral(" não pode ser vazio"),
                    QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe"),
                    g.Seq);
            // Type "P" is written as 1 and any other value, an empty one included, as 2. The
            // widths add up to 606, made of 2 + 4 + 1 + 50 + 300, four values of 15, then 50 + 133
            // + 6; the length given at closing is again 8 less, 598.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", programa, 4, "programa")
                .Anexa("N", Campo(q, "TIPO") == u"P" ? "1" : "2", 1, "tipo")
                .Anexa("S", Campo(q, "NOMEPROGRAMA"), 50)
                .Anexa("S", Campo(q, "OBJETIVO"), 300)
                .Anexa("V", Campo(q, "ANO1"), 15, "ano1")
                .Anexa("V", Campo(q, "ANO2"), 15, "ano2")
                .Anexa("V", Campo(q, "ANO3"), 15, "ano3")
                .Anexa("V", Campo(q, "ANO4"), 15, "ano4")
                .Anexa("S", Campo(q, "INDPROGRAMA"), 50)
                .Anexa("S", QString(), 133)
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        }
        g.FechaArquivo(598);
    });
}

namespace {

// One row of the action list, keyed as the court reads it. Values are kept whole: a code longer than
// its field is cut by the record core, which reports it.
using TChaveAcao = std::tuple<QString, int, int, QString, QString, int, QString>;
// Holds what a record needs beyond its key. When rows are merged, the texts, sphere and unit of
// measure come from the first row of the key, while Meta and Ano are totals over its rows. Index 0
// belongs to META1 and ANO1, index 3 to META4 and ANO4.
struct TAcaoAMP {
    QString Esfera, PublicoAlvo, Produto, DescReduzida, DescDetalhada;
    int UnidadeMedida = 0;
    Currency Meta[4], Ano[4];
};

// The action's descriptive texts are kept at most 255 characters long; each is then cleaned and cut to
// its own field when the record is written, so a text's line breaks and blanks count within those 255.
constexpr qsizetype kTextoAcaoAMP = 255;

// Both descriptions come from the action's name, so they differ only by the width of their fields,
// 200 and 60 characters. The row is read here once, which lets the merged path write the texts
// after the query has moved on.
void TextosAcaoAMP(TAcaoAMP &a, TFDQuery *q) {
    a.DescDetalhada = Campo(q, "NOMEACAO").left(kTextoAcaoAMP);
    a.DescReduzida = a.DescDetalhada;
    a.PublicoAlvo = Campo(q, "PUBLICOALVO").left(kTextoAcaoAMP);
    a.Produto = Campo(q, "PRODUTO").left(kTextoAcaoAMP);
}

// The whole trimmed text has to be a number: " 07 " gives 7, while "7A" and an empty text give 0.
// Used in the key, this makes "1" and "01" the same organ, and all non-numeric codes share the
// value 0.
int Inteiro(const QString &s) {
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The actions of the plan before 2026: their unit by power, organ and unit, their product and unit
// of measure those of their project or activity.
QString SqlAcoesAMPAnterior(bool esferaMapeada) {
    // (the sphere as the record writes it, compared as a text: a stored sphere that is no number is "1")
    const QString esfera = esferaMapeada ? QStringLiteral("CASE WHEN L.ESFERA = '20' THEN '2' ELSE '1' END")
                                         : QStringLiteral("L.ESFERA");
    // The sphere expression goes in twice, in the columns and in GROUP BY, and both must stay
    // identical for the grouping to be valid. PROJATIV is split by position: "2015" gives nature
    // "2" and number "015". The caller appends an ORDER BY on column positions, so the first
    // twelve columns must keep their places.
    return QStringLiteral(
               "SELECT L.PROGRAMA, E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, L.FUNCAO AS "
               "CODFUNCAO, "
               "L.SUBFUNCAO AS CODSUBFUNCAO, SUBSTRING(L.PROJATIV FROM 1 FOR 1) AS NATUREZAACAO, "
               "SUBSTRING(L.PROJATIV FROM 2 FOR 3) AS NROPROJATIV, %1 AS ESFERA, L.NOMEPROJATIV AS NOMEACAO, "
               "P.PUBLICO AS PUBLICOALVO, T.INDICADOR AS PRODUTO, T.CODCADUNIMEDIDA AS UNIDADEMEDIDA, "
               "SUM(L.META1_FINAL) AS META1, SUM(L.META2_FINAL) AS META2, SUM(L.META3_FINAL) AS META3, "
               "SUM(L.META4_FINAL) AS META4, SUM(L.ANO1_FINAL) AS ANO1, SUM(L.ANO2_FINAL) AS ANO2, "
               "SUM(L.ANO3_FINAL) AS ANO3, SUM(L.ANO4_FINAL) AS ANO4 "
               "FROM PPA_LISTA_ACOES('A', :INICIO) L "
               "JOIN TABPROGRAMA P ON P.PROGRAMA = L.PROGRAMA AND P.DB = L.DB "
               "JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA "
               "JOIN TABUNIDADE U ON U.PODER = L.PODER AND U.ORGAO = L.ORGAO AND U.UNIDADE = L.UNIDADE "
               "JOIN TABPROJATIV T ON T.PROJATIV = L.PROJATIV AND T.DB = L.DB "
               "GROUP BY L.PROGRAMA, E.CODAUDESP, U.CODAUDESP, L.FUNCAO, L.SUBFUNCAO, "
               "SUBSTRING(L.PROJATIV FROM 1 FOR 1), SUBSTRING(L.PROJATIV FROM 2 FOR 3), %1, L.NOMEPROJATIV, "
               "P.PUBLICO, T.INDICADOR, T.CODCADUNIMEDIDA")
        .arg(esfera);
}

// The checks of an action row of the plan before 2026 (all before any record, so on line 1).
void VerificaAcaoAnterior(TDmArqsBase &g, TFDQuery *q, const QString &programa, const QString &acao) {
    const QString solPrograma = QStringLiteral(
        "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e informe");
    const QString solProjeto =
        QStringLiteral("Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - "
                       "Projeto/Atividade/Operação Especial\" e informe");
    const QString semPublico = QStringLiteral("O campo \"Público Alvo\" do Programa ") + programa +
                               QStringLiteral(" não pode ser vazio");
    // Kept in a variable because an empty target audience is reported twice, as L.0018 and as
    // L.0042. Both carry the same problem text but point the user to different menus, and the
    // product and unit checks come between them.
    const bool publicoVazio = Campo(q, "PUBLICOALVO").trimmed().isEmpty();
    if (publicoVazio)
        g.GravaLog("L.0018", "Público Alvo do Programa Inválido", "E", g.Arq, semPublico, solPrograma, g.Seq);
    if (Campo(q, "PRODUTO").trimmed().isEmpty())
        g.GravaLog("L.0019", "Indicador da Ação Inválido", "E", g.Arq,
                   QStringLiteral("O campo \"Indicador da Ação (Produto)\" do Programa ") + programa +
                       QStringLiteral(" nroProjativ ") + acao + QStringLiteral(" não pode ser vazio"),
                   solProjeto, g.Seq);
    if (Campo(q, "UNIDADEMEDIDA").trimmed().isEmpty())
        g.GravaLog(
            "L.0041", "Unidade de Medida do Indicador da Ação Inválido", "E", g.Arq,
            QStringLiteral("O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa ") +
                programa + QStringLiteral(" nroProjativ ") + acao + QStringLiteral(" não pode ser vazio"),
            solProjeto, g.Seq);
    if (publicoVazio)
        g.GravaLog("L.0042", "Público Alvo do Programa Inválido", "E", g.Arq, semPublico,
                   QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe"),
                   g.Seq);
}

// The sphere of the action record, one character: the plan before 2026 knows only the federal "20"
// besides the municipal sphere; from 2026 "10" and "20" are mapped and any other value gives its first
// digit (the investment sphere "30" is "3": the field is the sphere's first character, not a cut value).
QString EsferaAMP(const QString &esfera, bool planoAnterior) {
    // The whole text is compared, so the caller trims it first. Only "20" gives "2"; an empty
    // sphere, or one already reduced to "2", gives "1".
    if (planoAnterior)
        return esfera == u"20" ? QStringLiteral("2") : QStringLiteral("1");
    // Outside the two mapped values only the first two characters are searched for a digit, and an
    // empty sphere stays empty instead of falling back to "1".
    return esfera == u"10"   ? QStringLiteral("1")
           : esfera == u"20" ? QStringLiteral("2")
                             : SomenteNumeros(esfera.left(2)).left(1);
}

} // namespace

void GeraLoaAMP(TDmArqsBase &g) {
    GeraLoaAMP(g, TOpcoesLoa());
}

// Each query row is checked, then takes one of two paths: written at once as its own record, or
// merged in a map with other rows of the same key and written after the last row. Both paths end
// in the same lambda, so the record layout is defined once.
void GeraLoaAMP(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("AMP"));
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // The sphere is mapped in SQL only when rows will be merged. Mapped, a null sphere would
        // already arrive as "1", and the empty-sphere check of the unmerged path could never
        // report it. The first seven columns are the merge key, so sorting by the later ones
        // settles which row of a key comes first.
        AbreConsultaParams(
            g,
            o.PlanoAnterior
                // one record per row: in the order of the key, program first; merged, the rows of a key
                // come in the order of their grouped columns, the first giving the record's texts
                ? SqlAcoesAMPAnterior(o.EsferaMapeadaNaConsultaAMP && !o.AcoesSemAgregarAMP) +
                      (o.AcoesSemAgregarAMP ? QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8")
                                            : QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"))
                : QStringLiteral(
                      "SELECT L.PROGRAMA, E.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, L.FUNCAO AS "
                      "CODFUNCAO, "
                      "L.SUBFUNCAO AS CODSUBFUNCAO, SUBSTRING(L.PROJATIV FROM 1 FOR 1) AS NATUREZAACAO, "
                      "SUBSTRING(L.PROJATIV FROM 2 FOR 3) AS NROPROJATIV, A.ESFERA, L.NOMEPROJATIV AS "
                      "NOMEACAO, "
                      "P.PUBLICO AS PUBLICOALVO, C.DESCRICAO AS PRODUTO, M.SIGLA_TCE AS UNIDADEMEDIDA, "
                      "SUM(L.META1_FINAL) AS META1, SUM(L.META2_FINAL) AS META2, SUM(L.META3_FINAL) AS "
                      "META3, "
                      "SUM(L.META4_FINAL) AS META4, SUM(L.ANO1_FINAL) AS ANO1, SUM(L.ANO2_FINAL) AS ANO2, "
                      "SUM(L.ANO3_FINAL) AS ANO3, SUM(L.ANO4_FINAL) AS ANO4 "
                      "FROM PLA_PPA_LISTA_ACOES('A', :INICIO) L "
                      "JOIN PLA_PPAACOES A ON A.PK_PLA_PPAACOES = L.PK_PLA_PPAACOES "
                      "JOIN TABPROGRAMA P ON P.PK_TABPROGRAMA = L.FK_TABPROGRAMA "
                      "JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA "
                      "JOIN TABUNIDADE U ON U.PK_TABUNIDADE = L.FK_TABUNIDADE "
                      "JOIN TABPROJATIV T ON T.PK_TABPROJATIV = L.FK_TABPROJATIV "
                      "LEFT JOIN PLA_PPACADINDICADOR C ON C.PK_PLA_PPACADINDICADOR = "
                      "A.FK_PLA_PPACADINDICADOR "
                      "LEFT JOIN PPA_CADUNIMEDIDA M ON M.PK_PPA_CADUNIMEDIDA = C.FK_PPA_CADUNIMEDIDA "
                      "GROUP BY L.PROGRAMA, E.CODAUDESP, U.CODAUDESP, L.FUNCAO, L.SUBFUNCAO, "
                      "SUBSTRING(L.PROJATIV FROM 1 FOR 1), SUBSTRING(L.PROJATIV FROM 2 FOR 3), A.ESFERA, "
                      "L.NOMEPROJATIV, "
                      "P.PUBLICO, C.DESCRICAO, M.SIGLA_TCE "
                      "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"),
            {{QStringLiteral("INICIO"), InicioExercicio(g)}});
        TFDQuery *q = g.CdsSql;
        // The map also sets the order of the records: by program as text, then organ and unit as
        // numbers, and so on through the tuple. Organ 9 therefore comes before organ 10, while as
        // texts "10" would come before "9".
        std::map<TChaveAcao, TAcaoAMP> cdsArqsAux;
        const QString solAcao =
            QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 02 - Ações\" ou em "
                           "\"Movimentação/Alteração por Lei\" ");
        // Takes everything from its arguments and never from the query, because in the merged path
        // it runs when the query is already at its end. The tuple positions must follow the order
        // in which the key is built below.
        auto grava = [&](const TChaveAcao &chave, const TAcaoAMP &a) {
            TRegistroFixo linha(g);
            linha.Anexa("N", "10", 2)
                .Anexa("N", std::get<0>(chave), 4, "programa")
                .Anexa("N", QString::number(std::get<1>(chave)), 2, "codorgao")
                .Anexa("N", QString::number(std::get<2>(chave)), 2, "codunidade")
                .Anexa("N", std::get<3>(chave), 2, "codfuncao")
                .Anexa("N", std::get<4>(chave), 3, "codsubfuncao")
                .Anexa("N", QString::number(std::get<5>(chave)), 1, "naturezaacao")
                .Anexa("N", std::get<6>(chave), 3, "nroprojativ")
                .Anexa("N", a.Esfera, 1, "esfera")
                .Anexa("S", a.DescDetalhada, 200)
                .Anexa("S", a.PublicoAlvo, 100)
                .Anexa("S", a.Produto, 100)
                .Anexa("S", a.DescReduzida, 60)
                .Anexa("N", QString::number(a.UnidadeMedida), 2, "unidademedida");
            // The four goals come first and the four yearly values after them, not in pairs per
            // year. Together they take 8 x 15 = 120 characters.
            for (int k = 0; k < 4; ++k)
                linha.Anexa("V", Valor(a.Meta[k]), 15, QStringLiteral("meta%1").arg(k + 1));
            for (int k = 0; k < 4; ++k)
                linha.Anexa("V", Valor(a.Ano[k]), 15, QStringLiteral("ano%1").arg(k + 1));
            // These two characters lengthen the record from 608 to 610, which is why the length at
            // closing depends on the same option.
            if (o.ZerosAntesDaSequenciaAMP)
                linha.Anexa("N", "00", 2);
            linha.Anexa("N", QString::number(g.Seq), 6, "sequencial").Grava();
        };
        // The checks run per query row, before any merging: two rows of one key that both lack a
        // product give two messages but a single record.
        for (q->First(); !q->Eof(); q->Next()) {
            const QString programa = Campo(q, "PROGRAMA");
            const QString acao = Campo(q, "NATUREZAACAO") + Campo(q, "NROPROJATIV");
            const QString esfera = Campo(q, "ESFERA").trimmed();
            if (o.PlanoAnterior) {
                // An empty sphere is reported for the older plan only when rows are written one by
                // one. In the merged path it is written as "1" without a message.
                if (o.AcoesSemAgregarAMP && esfera.isEmpty())
                    g.GravaLog("L.0017", "Esfera da Ação Inválida", "E", g.Arq,
                               QStringLiteral("O campo \"Esfera\" da Ação ") + acao +
                                   QStringLiteral(" do Programa ") + programa +
                                   QStringLiteral(" não pode ser vazio"),
                               QStringLiteral(
                                   "Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe"),
                               g.Seq);
                VerificaAcaoAnterior(g, q, programa, acao);
            } else {
                if (esfera.isEmpty())
                    g.GravaLog("L.0017", "Esfera da Ação Inválida", "E", g.Arq,
                               QStringLiteral("O campo \"Esfera\" da Ação ") + acao +
                                   QStringLiteral(" do Programa ") + programa +
                                   QStringLiteral(" não pode ser vazio"),
                               solAcao, g.Seq);
                // The indicator and its unit are reached by LEFT JOINs, so an action without an
                // indicator still arrives here. As the unit hangs on the indicator, such an action
                // gets both L.0019 and L.0041.
                if (Campo(q, "PRODUTO").trimmed().isEmpty())
                    g.GravaLog("L.0019", "Indicador da Ação Inválido", "E", g.Arq,
                               QStringLiteral("O campo \"Indicador da Ação (Produto)\" do Programa ") +
                                   programa + QStringLiteral(" nº Proj.Ativ. ") + acao +
                                   QStringLiteral(" não pode ser vazio"),
                               solAcao, g.Seq);
                if (Campo(q, "UNIDADEMEDIDA").trimmed().isEmpty())
                    g.GravaLog(
                        "L.0041", "Unidade de Medida do Indicador da Ação Inválido", "E", g.Arq,
                        QStringLiteral(
                            "O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa ") +
                            programa + QStringLiteral(" nº Proj.Ativ. ") + acao +
                            QStringLiteral(" não pode ser vazio"),
                        QStringLiteral(
                            "Entre no \"Módulo ZUV -GO e clique Configurações > Unid. Medida - PPA\" e "
                            "informe"),
                        g.Seq);
                if (Campo(q, "PUBLICOALVO").trimmed().isEmpty())
                    g.GravaLog("L.0042", "Público Alvo do Programa Inválido", "E", g.Arq,
                               QStringLiteral("O campo \"Público Alvo\" do Programa ") + programa +
                                   QStringLiteral(" não pode ser vazio"),
                               QStringLiteral(
                                   "Entre no \"Módulo PPA e clique no menu PPA > 01 - Programas\" e informe"),
                               g.Seq);
            }

            // Organ, unit and nature enter as numbers, the other codes as texts: organs "01" and
            // "1" fall together, but functions "04" and "4" stay apart. Sphere and descriptive
            // texts are not part of the key, so rows differing only in them are merged.
            const TChaveAcao chave{programa,
                                   Inteiro(Campo(q, "CODORGAO")),
                                   Inteiro(Campo(q, "CODUNIDADE")),
                                   Campo(q, "CODFUNCAO"),
                                   Campo(q, "CODSUBFUNCAO"),
                                   Inteiro(Campo(q, "NATUREZAACAO")),
                                   Campo(q, "NROPROJATIV")};
            // This path keeps one record per row and never fills the map, so the final loop over
            // it writes nothing. The sphere is simply its first character: "20" gives "2", and an
            // empty one stays empty.
            if (o.AcoesSemAgregarAMP) {
                TAcaoAMP a;
                a.Esfera = esfera.left(1);
                TextosAcaoAMP(a, q);
                a.UnidadeMedida = Inteiro(Campo(q, "UNIDADEMEDIDA"));
                for (int k = 0; k < 4; ++k) {
                    a.Meta[k] = q->FieldByName(QStringLiteral("META%1").arg(k + 1)).AsCurrency().Round(2);
                    a.Ano[k] = q->FieldByName(QStringLiteral("ANO%1").arg(k + 1)).AsCurrency().Round(2);
                }
                // The record goes out before the next row is checked, so messages and records
                // alternate here. In the merged path all checks are finished before the first
                // record.
                grava(chave, a);
                continue;
            }
            auto it = cdsArqsAux.find(chave);
            if (it == cdsArqsAux.end()) {
                TAcaoAMP a;
                // A sphere mapped by the query is already "1" or "2" and must skip EsferaAMP,
                // which looks for "20" and would turn that "2" into "1".
                a.Esfera = o.PlanoAnterior && o.EsferaMapeadaNaConsultaAMP
                               ? esfera
                               : EsferaAMP(esfera, o.PlanoAnterior);
                TextosAcaoAMP(a, q);
                a.UnidadeMedida = Inteiro(Campo(q, "UNIDADEMEDIDA"));
                it = cdsArqsAux.emplace(chave, a).first;
            }
            // Runs for the first row of a key as well as for later ones, since the entry was
            // created without its values. Rounding follows each addition, not just the last: two
            // rows of 1.004 give 1.00 and then 2.00, whereas rounding the sum 2.008 once would
            // give 2.01.
            for (int k = 0; k < 4; ++k) {
                // The names are held in variables because QLatin1String only points at the bytes
                // and does not own them; they have to live until the field has been looked up.
                const QByteArray meta = "META" + QByteArray::number(k + 1);
                const QByteArray ano = "ANO" + QByteArray::number(k + 1);
                it->second.Meta[k] =
                    (it->second.Meta[k] + q->FieldByName(QLatin1String(meta)).AsCurrency()).Round(2);
                it->second.Ano[k] =
                    (it->second.Ano[k] + q->FieldByName(QLatin1String(ano)).AsCurrency()).Round(2);
            }
        }
        // Sequence numbers are read as each record is built, so they follow the key order of the
        // map and not the order in which the query returned the rows.
        for (const auto &[chave, a] : cdsArqsAux)
            grava(chave, a);
        // As in the other two files, the length is the sum of the widths less 8: 608 gives 600,
        // and 610 with the two extra zeros gives 602.
        g.FechaArquivo(o.ZerosAntesDaSequenciaAMP ? 602 : 600);
    });
}
