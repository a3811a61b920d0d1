/*
 * Builds a folder of demonstration databases: an accounting database per exercise from 2018 to
 * 2026, and one each for PCASP, TabDef and Tasmor. BuildDemoDatabases decides whether the folder
 * may be used, keeps the databases already in it and hands the absent ones to BuildOne, which runs
 * a fill function in one transaction under a temporary file name. FillContabil writes the base
 * rows, then calls the other parts in a fixed order, some of them only for certain exercises.
 * Order matters throughout, because later steps query rows that earlier ones wrote, and the
 * renumbering and generator steps read the finished tables. Values come from a random source
 * seeded by exercise, so the base rows of an exercise can be built again alike.
 */
#include "DemoData.h"
#include "DemoComum.h"
#include "DemoDataAnterior.h"
#include "DemoDataMensal2019.h"
#include "DemoDataMensal2020.h"
#include "DemoDataBalanco2021.h"
#include "DemoDataMensal2020B.h"
#include "DemoDataMensal2021.h"
#include "DemoDataMensal2022.h"
#include "DemoDataMensal2023.h"
#include "DemoPasta.h"

#include "foundation/db/FDConnection.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/utils/EvCriptografa.h"
#include "platform/Currency.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <random>
#include <tuple>

using namespace demo;

namespace {

// A user's permission flags as the user table keeps them: enciphered with the table's own cipher.
QString PermissaoCifrada(const QString &flags) {
    // The text is set before CriptoBin is asked for its enciphered form. New users and kept
    // databases both go through here, so the two hold permissions in the same form.
    TEvCriptografa cifra(TEvCriptografa::DefaultKey());
    cifra.SetText(flags);
    return cifra.CriptoBin();
}

// A kept database whose users' permissions were written in clear ('S'/'N' flags): each enciphered as
// a new build writes it, in one transaction; rows already enciphered are left as they are.
void CifrarPermissoesEmClaro(TFDConnection &c) {
    // The rows to change are gathered first and updated after the query has ended, so no update
    // touches the table while it is being read.
    QList<QPair<QVariant, QString>> claras;
    c.ForEachRow(
        QStringLiteral("SELECT CODIGO, PERMISSAO FROM SENHA"), {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            // Spaces around the flags are dropped before the test and before enciphering. "SSN" is
            // taken as clear text; an empty value, or one with any other character, is left alone.
            // That makes a second run over the same database change nothing.
            const QString p = r[1].toString().trimmed();
            if (!p.isEmpty() && QRegularExpression(QStringLiteral("^[SN]+$")).match(p).hasMatch())
                claras.append({r[0], p});
        });
    // With nothing in clear, which is the usual case after the first run, no transaction is opened
    // at all.
    if (claras.isEmpty())
        return;
    // Commit comes after the last update, so a failure midway does not leave some users converted
    // and others not.
    TTransacaoEscopo tx(c);
    for (const auto &[codigo, flags] : claras)
        c.ExecSQL(QStringLiteral("UPDATE SENHA SET PERMISSAO = :P WHERE CODIGO = :C"),
                  {{QStringLiteral("P"), PermissaoCifrada(flags)}, {QStringLiteral("C"), codigo}});
    tx.Commit();
}

// The planning of the exercise: the plan cycle, the plan's programs and actions with goals and
// indicators, the plan, amendment and guidelines laws with the fiscal targets, the budget-law
// parameters, and the budget's revenue and expense rows (from the allocation sheets), so that a
// planning generation writes every file with records.
void FillPlanejamento(TFDConnection &c, int ano, TDemoRandom &r) {
    // The cycle spans four years: if AnoInicialPlano gives 2022, ANO1 is 2022 and ANO4 is 2025.
    const int ano1 = AnoInicialPlano(ano);
    Insert(c, "PLA_CICLOPPA", {{"ANO1", ano1}, {"ANO4", ano1 + 3}});

    // Keys of the two units of measure, used by position below: medidas[0] is the unit, medidas[1]
    // the percentage. CODIGO is the list's size after the append, hence 1 and 2, so the order of
    // the pairs matters.
    QList<qint64> medidas;
    for (const auto &m : {std::pair{"UN", "1"}, std::pair{"%", "12"}}) {
        medidas << NewPk(c);
        Insert(c, "PPA_CADUNIMEDIDA",
               {{"PK_PPA_CADUNIMEDIDA", medidas.last()},
                {"CODIGO", int(medidas.size())},
                {"SIGLA", m.first},
                {"DESCRICAO", m.first == QStringLiteral("UN") ? "Unidade" : "Percentual"},
                {"SIGLA_TCE", m.second}});
    }
    // One program with its single action. The texts are UTF-8 literals, which is why the accented
    // ones pass through QString::fromUtf8 when they are inserted.
    struct TProgramaDemo {
        const char *programa, *nome, *objetivo, *publico, *indicador;
        const char *projativ, *acao, *produto, *funcao, *subfuncao;
        int empresa; // the entity whose units carry the action
        const char *esfera;
    };
    // The first entry must agree with the expense sheets of FillContabil, which carry program
    // 0001, function 04, subfunction 122 and action 2001.
    const TProgramaDemo programas[] = {
        {"0001", "Gestão Administrativa", "Manter e modernizar a administração municipal",
         "Servidores e cidadãos", "Índice de satisfação com os serviços", "2001",
         "Manutenção das Atividades Administrativas", "Unidades administrativas mantidas", "04", "122", 1,
         "10"},
        {"0002", "Educação de Qualidade", "Ampliar e qualificar a rede municipal de ensino",
         "Alunos da rede municipal", "Taxa de matrícula na educação básica", "1001",
         "Construção de Unidades Escolares", "Escolas construídas", "12", "361", 4, "10"},
        {"0003", "Saúde para Todos", "Garantir o atendimento básico de saúde", "População do município",
         "Cobertura da atenção básica", "2002", "Manutenção da Rede de Saúde", "Unidades de saúde mantidas",
         "10", "301", 5, "20"},
    };
    for (const auto &pr : programas) {
        // The keys are drawn before any insert because the rows below refer to one another: the
        // plan program to the program, the indicator link to both its ends, and the actions to
        // program, action and product.
        const qint64 pkPrograma = NewPk(c), pkPpaProg = NewPk(c), pkIndProg = NewPk(c), pkProduto = NewPk(c),
                     pkProjativ = NewPk(c);
        Insert(c, "TABPROGRAMA",
               {{"PK_TABPROGRAMA", pkPrograma},
                {"PROGRAMA", pr.programa},
                {"TIPO", "P"},
                {"NOME", QString::fromUtf8(pr.nome)},
                {"OBJETIVO", QString::fromUtf8(pr.objetivo)},
                {"PUBLICO", QString::fromUtf8(pr.publico)}});
        Insert(c, "PLA_PPAPROG", {{"PK_PLA_PPAPROG", pkPpaProg}, {"FK_TABPROGRAMA", pkPrograma}});
        // The program's indicator is measured in percent. The action's product, inserted further
        // down, goes into the same table but is measured in units.
        Insert(c, "PLA_PPACADINDICADOR",
               {{"PK_PLA_PPACADINDICADOR", pkIndProg},
                {"DESCRICAO", QString::fromUtf8(pr.indicador)},
                {"FK_PPA_CADUNIMEDIDA", medidas[1]}});
        Insert(c, "PLA_PPAINDICADOR",
               {{"PK_PLA_PPAINDICADOR", NewPk(c)},
                {"FK_PLA_PPAPROG", pkPpaProg},
                {"FK_PLA_PPACADINDICADOR", pkIndProg}});
        Insert(c, "PLA_PPACADINDICADOR",
               {{"PK_PLA_PPACADINDICADOR", pkProduto},
                {"DESCRICAO", QString::fromUtf8(pr.produto)},
                {"FK_PPA_CADUNIMEDIDA", medidas[0]}});
        Insert(c, "TABPROJATIV",
               {{"PK_TABPROJATIV", pkProjativ},
                {"PROJATIV", pr.projativ},
                {"NOME", QString::fromUtf8(pr.acao)},
                {"INDICADOR", QString::fromUtf8(pr.produto)}});
        // Needs TABUNIDADE already filled. For entity 4 the range is 41 to 49 and the query
        // returns units 41 and 42. The closing unit has no CODAUDESP and so can't be picked. If an
        // entity has no units, the loop below writes no actions for it.
        QList<qint64> unidades;
        // the entity's first two units (their court codes are the entity times ten plus the unit)
        c.ForEachRow(
            QStringLiteral("SELECT FIRST 2 PK_TABUNIDADE FROM TABUNIDADE WHERE CODAUDESP BETWEEN :A AND :B "
                           "ORDER BY CODAUDESP"),
            {{"A", pr.empresa * 10 + 1}, {"B", pr.empresa * 10 + 9}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &row) { unidades << row[0].toLongLong(); });
        for (qint64 und : unidades) {
            // The columns common to the whole action; the goals and amounts of the four years are
            // added to this same map before the single insert.
            QVariantMap acao{{"PK_PLA_PPAACOES", NewPk(c)},
                             {"EMPRESA", pr.empresa},
                             {"FK_TABUNIDADE", und},
                             {"FK_TABPROGRAMA", pkPrograma},
                             {"FK_TABPROJATIV", pkProjativ},
                             {"ESFERA", pr.esfera},
                             {"FUNCAO", pr.funcao},
                             {"SUBFUNCAO", pr.subfuncao},
                             {"FK_PLA_PPACADINDICADOR", pkProduto}};
            // The column names are made from k: k = 1 fills META1_FINAL and ANO1_FINAL, and so on
            // up to 4.
            for (int k = 1; k <= 4; ++k) {
                acao.insert(QStringLiteral("META%1_FINAL").arg(k), r.Between(1, 50));
                acao.insert(QStringLiteral("ANO%1_FINAL").arg(k), Money(r, 100000, 900000));
            }
            Insert(c, "PLA_PPAACOES", acao);
        }
    }

    // Laws: the plan, its latest amendment before the exercise, the guidelines law with its targets.
    const qint64 pkLdo = NewPk(c);
    // The plan law is dated by the plan's first year, not by the exercise. For a plan starting in
    // 2022 it is signed on 15 December 2021, published the day after and in force from 1 January
    // 2022.
    Insert(c, "AUTORCAM",
           {{"PK_AUTORCAM", NewPk(c)},
            {"TIPOLEI", "PPA"},
            {"LEI", "1520"},
            {"DTLEI", QDate(ano1 - 1, 12, 15)},
            {"TIPOPUB", "1"},
            {"VEICPUBL", "DO"},
            {"DTPUB", QDate(ano1 - 1, 12, 16)},
            {"DTVIG", QDate(ano1, 1, 1)}});
    // Unlike the other two laws, the amendment is in force from the day it is published, in
    // October of the year before the exercise.
    Insert(c, "AUTORCAM",
           {{"PK_AUTORCAM", NewPk(c)},
            {"TIPOLEI", "ALT"},
            {"LEI", "1611"},
            {"DTLEI", QDate(ano - 1, 10, 20)},
            {"TIPOPUB", "1"},
            {"VEICPUBL", "DO"},
            {"DTPUB", QDate(ano - 1, 10, 21)},
            {"DTVIG", QDate(ano - 1, 10, 21)}});
    // This row takes the key drawn beforehand, as the LDO_META rows below point to it. It is also
    // the one law marked with LEIMETALDO and LEIVIGMETALDO.
    Insert(c, "AUTORCAM",
           {{"PK_AUTORCAM", pkLdo},
            {"TIPOLEI", "LDO"},
            {"LEI", "1598"},
            {"DTLEI", QDate(ano - 1, 7, 30)},
            {"TIPOPUB", "1"},
            {"VEICPUBL", "DO"},
            {"DTPUB", QDate(ano - 1, 7, 31)},
            {"DTVIG", QDate(ano, 1, 1)},
            {"LEIMETALDO", "S"},
            {"LEIVIGMETALDO", "S"}});
    // Drawn once and used for two targets, so that target 8 is target 1 less a drawn amount and
    // stays below it. Two independent draws could come out the other way round.
    const Currency receita = Amount(r, 40000000, 60000000);
    const std::pair<int, Currency> metas[] = {{1, receita},
                                              {8, receita - Amount(r, 100000, 900000)},
                                              {19, Amount(r, 100000, 900000)},
                                              {25, -Amount(r, 50000, 400000)},
                                              {24, Amount(r, 1000000, 5000000)}};
    for (const auto &[cod, valor] : metas)
        Insert(c, "LDO_META", {{"FK_AUTORCAM", pkLdo}, {"COD", cod}, {"VCRRA", Cur(valor)}});
    Insert(c, "PARAMORC",
           {{"LEI", "1633"},
            {"ANO", QString::number(ano)},
            {"DTLEI", QDate(ano - 1, 12, 18)},
            {"PERCE", Cur(Currency::FromInt(20))},
            {"PERCOPCREDARO", Cur(Currency::FromInt(8))},
            {"PERCOPCREDINT", Cur(Currency::FromInt(10))},
            {"TIPOPUB_LOA", "1"},
            {"LOCAL_PUBLICACAO", QStringLiteral("Diário Oficial do Município")},
            {"DTPUBLICACAO", QDate(ano - 1, 12, 19)}});

    // The budget: revenue and expense rows from the allocation sheets, the revenue codes as their own
    // origin, and the FUNDEB deduction of the participation fund.
    c.ExecSQL(QStringLiteral("UPDATE RECTAB SET CODRE_ORIGEM = CODRE WHERE CODRE_ORIGEM IS NULL"));
    // Only sheets with EXTRA = 'N' enter the budget, and they keep their FICHA, which ties a
    // budget row to its sheet. RECDIS must be filled by now, or the budget has no revenue.
    c.ExecSQL(QStringLiteral("INSERT INTO RECORC (DB, FICHA, CODRE, EMPRESA, PODERREC, ORGAOREC, UNIDADEREC, "
                             "TOTOR, FONGRUPO, FONCODIGO, "
                             "VINGRUPO, VINCODIGO) SELECT DB, FICHA, CODRE, EMPRESA, PODERREC, ORGAOREC, "
                             "UNIDADEREC, TOTOR, FONGRUPO, "
                             "FONCODIGO, VINGRUPO, VINCODIGO FROM RECDIS WHERE EXTRA = 'N'"));
    // Read from the rows just copied, so it has to follow the INSERT above. The code is the third
    // in FillContabil's revenue list, which gives sheet 3.
    const QVariant fichaFpm =
        c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 FICHA FROM RECORC WHERE CODRE = '1.7.1.1.51.0.1'"));
    // Inserted after the UPDATE that fills CODRE_ORIGEM, so it has to bring its own origin code.
    Insert(c, "RECTAB",
           {{"CODRE", "95171151"},
            {"NOMRE", QStringLiteral("Dedução para o FUNDEB - FPM")},
            {"NOMREC", QStringLiteral("Dedução para o FUNDEB - FPM")},
            {"TIPO", "A"},
            {"VALIDO", "S"},
            {"CODRE_ORIGEM", "95171151"}});
    // The first free number after the copied sheets: with the six revenue sheets of FillContabil
    // the highest is 6 and the deduction takes 7.
    const int fichaDeducao = c.ExecSQLScalar(QStringLiteral("SELECT MAX(FICHA) FROM RECORC")).toInt() + 1;
    // The same amount goes in twice, negative as the total of the deduction's own budget row and
    // positive in RECORC_DEDUCOES. The two must stay equal.
    const Currency deducao = Amount(r, 100000, 500000);
    Insert(c, "RECORC",
           {{"FICHA", fichaDeducao},
            {"CODRE", "95171151"},
            {"EMPRESA", kEntidadePrincipal},
            {"PODERREC", "02"},
            {"ORGAOREC", "002"},
            {"UNIDADEREC", "01"},
            {"TOTOR", Cur(-deducao)},
            {"FONGRUPO", kFonteGrupo},
            {"FONCODIGO", kFonteCodigo},
            {"VINGRUPO", "100"},
            {"VINCODIGO", "000000"}});
    // Joins the two sides: FICHA is the sheet of the participation fund that is reduced, and
    // CODRE_REF the revenue code of the deduction row inserted above.
    QVariantMap deducaoFpm{{"FICHA", fichaFpm},
                           {"CODRE", "1.7.1.8.01.2.1"},
                           {"CODRE_REF", "95171151"},
                           {"VALOR", Cur(deducao)},
                           {"MODULO", "O"}};
    // Until 2022 the run does not complete the deduction's court code and name: they are kept as the
    // completion of the later exercises writes them.
    if (ano <= 2022) {
        deducaoFpm.insert(QStringLiteral("COD_TCE"), QStringLiteral("91718.01.2.1"));
        deducaoFpm.insert(QStringLiteral("NOMRE_TCE"), QStringLiteral("Dedução para o FUNDEB - FPM"));
    }
    Insert(c, "RECORC_DEDUCOES", deducaoFpm);
    // The budget row takes the key of its sheet, PK_DESDIS becoming PK_DESORC, so both tables can
    // be matched by key as well as by FICHA. The expense sheets must exist before this runs.
    c.ExecSQL(QStringLiteral(
        "INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, FUNCAO, "
        "SUBFUNCAO, "
        "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC, FONINDUSO, FONGRUPO, FONCODIGO, "
        "FONRO, "
        "VINGRUPO, VINCODIGO) SELECT DB, PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, FUNCAO, "
        "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC, FONINDUSO, FONGRUPO, "
        "FONCODIGO, FONRO, VINGRUPO, VINCODIGO FROM DESDIS WHERE EXTRA = 'N'"));
}

// The court's sequence of the journal runs on from month to month within each entity, one number per
// entry in the order the sequence repair numbers a month, as a journal numbered month by month has it.
// An entry left without a number (the council's March) keeps its place: repairing its month gives it
// the numbers no other month holds.
void SequenciaDoDiarioMesAMes(TFDConnection &c) {
    // The groups are read in full before the first update, because the updates change the table
    // that the query reads.
    QList<QVector<QVariant>> entradas;
    // One result row is one journal entry: journal rows that share entity, month, IE, date, event
    // and key get a single number. IE 0 counts as 1, and a null event or key as 'NC'. The ORDER BY
    // gives the numbering order, in which IE comes before the date within a month.
    // COUNT(SEQ_SAGRES) counts only the rows that have a number.
    c.ForEachRow(QStringLiteral("SELECT UG, EXTRACT(MONTH FROM DATAE), CASE WHEN IE = 0 THEN 1 ELSE IE END, DATAE, "
                                "COALESCE(EVENTO, 'NC'), COALESCE(CHAVE, 'NC'), COUNT(SEQ_SAGRES) FROM CONDIA_TCE "
                                "WHERE UG IS NOT NULL AND DATAE IS NOT NULL GROUP BY 1, 2, 3, 4, 5, 6 "
                                "ORDER BY 1, 2, 3, 4, 5, 6"),
                 {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { entradas.append(r); });
    // Starts as an invalid value, which differs from the UG of the first entry, since the query
    // leaves null UGs out. The first entity thus goes through the same reset as the others.
    QVariant ug;
    int numero = 0;
    for (const QVector<QVariant> &e : entradas) {
        // The count restarts with the entity and not with the month: three entries in January and
        // two in February are numbered 1 to 3 and then 4 and 5.
        if (e[0] != ug) {
            ug = e[0];
            numero = 0;
        }
        // Counted before the test below, so that an entry without a number still uses one up. If
        // the second of three entries has none, the others get 1 and 3, and 2 stays free for it.
        ++numero;
        if (e[6].toInt() == 0)
            continue;
        // The conditions repeat the expressions of the grouping, otherwise rows with IE 0 or a
        // null event or key would not be found. The month is not needed, as the date already fixes
        // it. Rows without a number stay null, and rows that already hold the right one are not
        // written again.
        c.ExecSQL(QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = :N WHERE UG = :U AND DATAE = :D AND "
                                 "(CASE WHEN IE = 0 THEN 1 ELSE IE END) = :I AND COALESCE(EVENTO, 'NC') = :E AND "
                                 "COALESCE(CHAVE, 'NC') = :K AND SEQ_SAGRES IS NOT NULL AND SEQ_SAGRES <> :N"),
                  {{"N", numero}, {"U", e[0]}, {"D", e[3]}, {"I", e[2]}, {"E", e[4]}, {"K", e[5]}});
    }
}

// The demo's rows carry their numbers; the generators that number new rows start after them, so
// the first row a user adds takes a number no demo row holds.
void GeradoresAposAsLinhas(TFDConnection &c) {
    // A generator with the table and column it numbers. SQL takes no parameters for such names, so
    // they are put into the text of the statement; they must stay constants like these.
    struct TGerador {
        const char *gerador, *tabela, *coluna;
    };
    const TGerador geradores[] = {{"GEN_ZUVGO_DIC_CODDIC", "ZUVGO_DIC", "CODDIC"},
                                  {"GEN_RESPONSAVEIS_ID", "RESPONSAVEIS", "CODIGO"},
                                  {"GEN_COLARE_DADOSENVIADOS_ID", "COLARE_DADOSENVIADOS", "ID"},
                                  {"GEN_COLARE_ARQUIVOSENVIADOS_ID", "COLARE_ARQUIVOSENVIADOS", "ID"},
                                  {"GEN_COLARE_RETIFICACOES_ID", "COLARE_RETIFICACOES", "ID"}};
    for (const TGerador &g : geradores) {
        // An empty table gives 0 instead of null, and its generator is then not moved forward.
        const qint64 maior = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                                 .arg(QLatin1String(g.coluna), QLatin1String(g.tabela)))
                                 .toLongLong();
        // A step of 0 reads the generator without advancing it.
        const qint64 atual =
            c.ExecSQLScalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(g.gerador)))
                .toLongLong();
        // Moves the generator by the difference and never backwards. With a highest key of 40 and
        // a generator at 5 the step is 35; it then stands at 40 and the next row takes 41.
        if (maior > atual)
            c.ExecSQLScalar(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE")
                                .arg(QLatin1String(g.gerador))
                                .arg(maior - atual));
    }
}

// Runs inside BuildOne's transaction and commits nothing itself. Units, suppliers and sheets are
// kept in lists as they are inserted, so that later rows can refer to them without a query.
void FillContabil(TFDConnection &c, int ano) {
    // The seed depends on the exercise, so exercises differ from one another but each repeats on a
    // rebuild. Adding or removing a draw anywhere below shifts the values drawn after it, up to
    // the end of FillPlanejamento.
    TDemoRandom r(kSeed + std::uint32_t(ano));
    const QString exercicio = QString::number(ano);
    // Fixed rather than drawn, so the municipality is the same in all exercises. Twelve digits are
    // passed, a CNPJ's fourteen less its two check digits.
    const QString cnpjPrefeitura = Cnpj(QStringLiteral("017654320001"));
    const QString ibge = Ibge(QStringLiteral("529990"));

    Insert(c, "CADCLI",
           {{"MEXER", exercicio},
            {"EST", "GO"},
            {"CGC", cnpjPrefeitura},
            {"COD_MUNIC", QStringLiteral("0123")}, // the court's own four-digit code

            {"CIDADE_IBGE", ibge},
            {"CID", QString::fromUtf8(kMunicipio)},
            {"CLNT1", QString::fromUtf8(kEntidades[0].nome)},
            {"ENDERE", QStringLiteral("Praça da Matriz, 100, Centro")},
            {"EMPRESA", kEntidadePrincipal},
            {"PCASP", "S"},
            {"TESN", Pessoa(r)},
            {"TES", QStringLiteral("Tesoureiro(a)")},
            {"PREN", Pessoa(r)},
            {"PRE", QStringLiteral("Prefeito(a) Municipal")},
            {"CPFPRE", Cpf(r.Digits(9))},
            {"CONN", Pessoa(r)},
            {"CON", QStringLiteral("Contador(a)")},
            {"CPFCON", Cpf(r.Digits(9))},
            {"DFIN", Pessoa(r)},
            {"DFI", QStringLiteral("Diretor(a) Financeiro(a)")}});

    // Entities, each with its court code and officers.
    for (const auto &e : kEntidades) {
        // The city hall reuses the number above; the others build theirs from the entity code plus
        // one, padded to five digits. Entity 2 gives 00003 and so the base 017654300003, again
        // twelve digits. The court code here is 10 plus the entity, so entity 3 has 13, a
        // different rule from that of the units below.
        Insert(
            c, "TABEMPRESA",
            {{"EMPRESA", e.empresa},
             {"NOME", QString::fromUtf8(e.nome)},
             {"CODAUDESP", 10 + e.empresa},
             {"COD_UNID", e.empresa},
             {"TIPO", e.tipo},
             {"CGC", e.empresa == 1
                         ? cnpjPrefeitura
                         : Cnpj(QStringLiteral("0176543%1").arg(e.empresa + 1, 5, 10, QChar('0')))},
             {"ENDERECO",
              QStringLiteral("Rua %1, %2").arg(QString::fromUtf8(r.Of(kSobrenomes))).arg(r.Between(10, 900))},
             {"BAIRRO", QStringLiteral("Centro")},
             {"CEP", QStringLiteral("76%1-000").arg(r.Digits(3))},
             {"FONE", QStringLiteral("(62) 3%1-%2").arg(r.Digits(3), r.Digits(4))},
             {"DATA_INICIO", QDate(ano, 1, 1)},
             {"INCORPORADO", "N"},
             {"NOME_AUTORID", Pessoa(r)},
             {"CARGO_AUTORID", e.empresa == 1 ? QStringLiteral("Prefeito(a)") : QStringLiteral("Gestor(a)")},
             {"CPF_AUTORID", Cpf(r.Digits(9))},
             {"NOME_CONT", Pessoa(r)},
             {"CARGO_CONTADOR", QStringLiteral("Contador(a)")},
             {"CPF_CONT", Cpf(r.Digits(9))},
             {"CRC_CONT", QStringLiteral("GO-%1/O").arg(r.Digits(6))},
             {"UF_CRC_CONT", "GO"},
             {"NOME_TESOU", Pessoa(r)},
             {"CARGO_TESOU", QStringLiteral("Tesoureiro(a)")},
             {"CPF_TESOU", Cpf(r.Digits(9))},
             {"NOME_ORDENA", Pessoa(r)},
             {"CARGO_ORDENA", QStringLiteral("Ordenador(a) de Despesa")},
             {"CPF_ORDENA", Cpf(r.Digits(9))}});
    }

    // Budget units: a few per entity, plus the closing unit of power '99' that the rules leave out.
    struct TUnidade {
        QString poder, orgao, unidade;
        int empresa;
        // The key of the TABUNIDADE row, which the expense sheets store in FK_TABUNIDADE.
        qint64 pk;
    };
    // The units that get expense sheets further down. The closing unit is inserted separately and
    // not added here, so it ends up with no sheets, commitments or payments.
    QList<TUnidade> unidades;
    const char *const unidadeNomes[] = {"Gabinete",
                                        "Secretaria de Administração",
                                        "Secretaria de Finanças",
                                        "Secretaria de Obras",
                                        "Secretaria de Educação",
                                        "Secretaria de Saúde",
                                        "Secretaria de Assistência Social",
                                        "Departamento de Compras"};
    for (const auto &e : kEntidades) {
        // The count must stay below ten: the court code is the entity times ten plus the unit, and
        // FillPlanejamento looks for codes ending in 1 to 9. A tenth unit of entity 1 would get
        // 20, outside its range of 11 to 19.
        const int n = e.empresa == 1 ? 6 : 2;
        for (int u = 1; u <= n; ++u) {
            // The unit number is padded to two digits, as CODLO is the plain joining of the three
            // parts: 02, 002 and 01 give 0200201.
            TUnidade t{QString::fromLatin1(e.poder), QString::fromLatin1(e.orgao),
                       QStringLiteral("%1").arg(u, 2, 10, QChar('0')), e.empresa, NewPk(c)};
            Insert(c, "TABUNIDADE",
                   {{"PK_TABUNIDADE", t.pk},
                    {"PODER", t.poder},
                    {"ORGAO", t.orgao},
                    {"UNIDADE", t.unidade},
                    {"CODLO", t.poder + t.orgao + t.unidade},
                    {"NOME", QString::fromUtf8(unidadeNomes[(u - 1) % 8])},
                    {"CODAUDESP", e.empresa * 10 + u},
                    {"CODTCE", QStringLiteral("%1").arg(e.tipo, 2, 10, QChar('0'))}});
            unidades << t;
        }
    }
    // No court code is set, which also keeps this unit out of FillPlanejamento's search by
    // CODAUDESP.
    Insert(c, "TABUNIDADE",
           {{"PK_TABUNIDADE", NewPk(c)},
            {"PODER", "99"},
            {"ORGAO", "999"},
            {"UNIDADE", "99"},
            {"CODLO", "9999999"},
            {"NOME", QStringLiteral("Encerramento do exercício")}});

    // Users. PERMISSAO holds 'S'/'N' flags enciphered with the user table's cipher; the 19th flag
    // qualifies for the court sends.
    struct TUsuario {
        // Codes 1 to 3 are the fixed users, who get every flag and every entity below. Codes above
        // 3 get a random mix.
        int codigo;
        QString login, nome, cargo;
    };
    QList<TUsuario> usuarios{
        {1, "demo", QStringLiteral("Usuário de Demonstração"), QStringLiteral("Contador(a)")},
        {2, "programador", QStringLiteral("Programador"), QStringLiteral("Suporte")},
        {3, "@representante", QStringLiteral("Representante junto ao Tribunal"),
         QStringLiteral("Controlador(a) Interno(a)")}};
    for (int k = 4; k <= 12; ++k)
        usuarios << TUsuario{k, QStringLiteral("usuario%1").arg(k), Pessoa(r),
                             QStringLiteral("Auxiliar Administrativo")};
    for (const auto &u : usuarios) {
        // Forty flags, one character each. For users 1 to 3 the first condition already decides,
        // so no random number is drawn for them.
        QString perm;
        for (int i = 1; i <= 40; ++i)
            perm += (u.codigo <= 3 || r.Chance(60)) ? QChar('S') : QChar('N');
        // Index 18 is the 19th flag. Users 4, 6, 8, 10 and 12 surely lack it, so there are always
        // users who don't qualify for the court sends; users with odd codes keep what was drawn.
        if (u.codigo > 3 && u.codigo % 2 == 0)
            perm[18] = QChar('N');
        // BLOQUEADO is written as 'S' or 'F', not 'S' or 'N' like the other flags here. User 12 is
        // the blocked one.
        Insert(c, "SENHA",
               {{"CODIGO", u.codigo},
                {"LOGIN", u.login},
                {"NOME", u.nome},
                {"CARGO", u.cargo},
                {"BLOQUEADO", u.codigo == 12 ? "S" : "F"},
                {"PERMISSAO", PermissaoCifrada(perm)}});
        // Entity 1 is open to every user, so nobody is left without an entity. Users above code 3
        // get the others by chance.
        for (const auto &e : kEntidades)
            if (u.codigo <= 3 || e.empresa == 1 || r.Chance(30))
                Insert(c, "SENHA_EMPRESA", {{"LOGIN", u.login}, {"EMPRESA", e.empresa}});
    }

    // Responsible persons of each entity.
    const char *const tipos[] = {"1 - Gestor/Ordenador Despesa", "2 - Contador", "3 - Controle Interno",
                                 "4 - Tesoureiro"};
    // CODIGO restarts at 1 in each entity, so a person is identified by entity and code together.
    // The post is the type without its first four characters: "2 - Contador" gives "Contador".
    for (const auto &e : kEntidades)
        for (int k = 1; k <= 4; ++k)
            Insert(c, "RESPONSAVEIS",
                   {{"EMPRESA", e.empresa},
                    {"CODIGO", k},
                    {"NOME", Pessoa(r)},
                    {"CPF", Cpf(r.Digits(9))},
                    {"CARGO", QString::fromUtf8(tipos[k - 1]).mid(4)},
                    {"TIPO_RESP", QString::fromUtf8(tipos[k - 1])},
                    {"MUNICIPIO", QString::fromUtf8(kMunicipio)},
                    {"ESTADO", "GO"},
                    {"ATIVO", "S"},
                    {"DATA_INICIO", QDate(ano, 1, 1)},
                    {"DATA_FIM", QDate(ano, 12, 31)},
                    {"ESCOLARIDADE", r.Between(6, 12)},
                    {"RESP_EMP", k == 1 ? "S" : "N"},
                    {"RESP_LIQ", k <= 2 ? "S" : "N"},
                    {"RESP_PAG", k == 4 ? "S" : "N"}});
    // the head of the executive, whose CPF the city hall reports
    Insert(c, "RESPONSAVEIS",
           {{"EMPRESA", kEntidades[0].empresa},
            {"CODIGO", 5},
            {"NOME", Pessoa(r)},
            {"CPF", Cpf(r.Digits(9))},
            {"CARGO", QStringLiteral("Prefeito")},
            {"TIPO_RESP", QStringLiteral("8 - Chefe do Poder Executivo")},
            {"MUNICIPIO", QString::fromUtf8(kMunicipio)},
            {"ESTADO", "GO"},
            {"ATIVO", "S"},
            {"DATA_INICIO", QDate(ano, 1, 1)},
            {"DATA_FIM", QDate(ano, 12, 31)},
            {"ESCOLARIDADE", 12},
            {"RESP_EMP", "N"},
            {"RESP_LIQ", "N"},
            {"RESP_PAG", "N"}});
    // the next code is 6 (Firebird 3 hands out the value after the restart value)
    c.ExecSQL(QStringLiteral("ALTER SEQUENCE GEN_RESPONSAVEIS_ID RESTART WITH 5"));

    // Suppliers: companies and people.
    QList<int> credores;
    for (int k = 1; k <= 30; ++k) {
        // Every fourth supplier is a person: codes 4, 8 and so on up to 28, seven of the thirty.
        // The choice also decides between CPF and CNPJ and between type 01 and 02, which must
        // agree.
        const bool pessoa = k % 4 == 0;
        const QString nome =
            pessoa ? Pessoa(r)
                   : QStringLiteral("%1 %2 Ltda")
                         .arg(QString::fromUtf8(r.Of(kRamos)), QString::fromUtf8(r.Of(kSobrenomes)));
        // NOME is cut to 50 characters, while NOMEFOR keeps the full name. For a company, eight
        // random digits plus 0001 make the twelve that Cnpj receives.
        Insert(c, "DESFOR",
               {{"PK_DESFOR", NewPk(c)},
                {"CODIF", k},
                {"NOME", nome.left(50)},
                {"NOMEFOR", nome},
                {"INSMF", pessoa ? Cpf(r.Digits(9)) : Cnpj(r.Digits(8) + "0001")},
                {"CODTIP", pessoa ? "01" : "02"},
                {"UF", "GO"},
                {"ESTRANGEIRO", "N"},
                {"CODCIDADE", ibge},
                {"EMAIL", QStringLiteral("contato%1@exemplo.com.br").arg(k)}});
        credores << k;
    }

    // Source and link catalogues.
    const char *const grupos[][2] = {{"100", "Recursos Livres"},
                                     {"150", "Recursos Vinculados à Educação"},
                                     {"160", "Recursos Vinculados à Saúde"},
                                     {"170", "Recursos da Previdência"}};
    Insert(c, "FONGRUPO",
           {{"PK_FONGRUPO", NewPk(c)},
            {"FONGRUPO", kFonteGrupo},
            {"FONGRUPODESC", QStringLiteral("Recursos do Exercício Corrente")}});
    // Group 100 with code 000000 is the pair used by the sheets and bank accounts below, so it has
    // to stay in this list.
    for (const auto &g : grupos) {
        // Kept in a variable because the code row refers to its group twice, by this key and by
        // the group's text.
        const qint64 pkVin = NewPk(c);
        Insert(c, "VINGRUPO",
               {{"PK_VINGRUPO", pkVin},
                {"VINGRUPO", g[0]},
                {"VINGRUPONOME", QString::fromUtf8(g[1])},
                {"ENVIADO_TCE", "N"}});
        Insert(c, "VINCODIGO",
               {{"PK_VINCODIGO", NewPk(c)},
                {"FK_VINGRUPO", pkVin},
                {"VINGRUPO", g[0]},
                {"VINCODIGO", "000000"},
                {"VINCODIGONOME", QString::fromUtf8(g[1])},
                {"PADRAO", "S"}});
    }

    // Revenue codes and sheets.
    const char *const receitas[][2] = {
        {"1.1.1.2.50.0.1", "Imposto sobre a Propriedade Predial e Territorial Urbana"},
        {"1.1.1.4.51.1.1", "Imposto sobre Serviços de Qualquer Natureza"},
        {"1.7.1.1.51.0.1", "Cota-Parte do Fundo de Participação dos Municípios"},
        {"1.7.2.1.50.0.1", "Cota-Parte do ICMS"},
        {"1.7.5.1.50.0.1", "Transferências do FUNDEB"},
        {"1.7.1.3.50.0.1", "Transferências do SUS"}};
    // the titles of their upper levels, as a revenue table holds them
    for (const auto &[codigo, nome] :
         {std::pair{"1", "Receitas Correntes"}, std::pair{"1.1", "Impostos, Taxas e Contribuições de Melhoria"},
          std::pair{"1.7", "Transferências Correntes"}})
        Insert(c, "RECTAB",
               {{"CODRE", codigo},
                {"NOMRE", QString::fromUtf8(nome)},
                {"NOMREC", QString::fromUtf8(nome)},
                {"TIPO", "S"},
                {"VALIDO", "S"}});
    // Revenue sheets are numbered from 1 and expense sheets from 101, which keeps the two ranges
    // apart.
    int ficha = 0;
    for (const auto &rec : receitas) {
        // These codes have type A, while the upper levels above have S. CODRE_ORIGEM is left empty
        // here; FillPlanejamento later sets it to the code itself.
        Insert(c, "RECTAB",
               {{"CODRE", rec[0]},
                {"NOMRE", QString::fromUtf8(rec[1]).left(60)},
                {"NOMREC", QString::fromUtf8(rec[1]).left(60)},
                {"TIPO", "A"},
                {"VALIDO", "S"}});
        ++ficha;
        Insert(c, "RECDIS",
               {{"PK_RECDIS", NewPk(c)},
                {"FICHA", ficha},
                {"CODRE", rec[0]},
                {"EMPRESA", kEntidadePrincipal},
                {"EXTRA", "N"},
                {"TOTOR", Money(r, 500000, 9000000)},
                {"PODERREC", "02"},
                {"ORGAOREC", "002"},
                {"UNIDADEREC", "01"},
                {"CODLOREC", "0200201"},
                {"FONGRUPO", kFonteGrupo},
                {"FONCODIGO", kFonteCodigo},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"}});
        // One receipt a month from January to March. NLANC is the sheet times ten plus the month,
        // so sheet 2 in March gives 23, with no clash while there are fewer than ten per sheet.
        // Days stop at 28 so that February is valid in any year.
        for (int m = 1; m <= 3; ++m)
            Insert(c, "RECEIT",
                   {{"NLANC", ficha * 10 + m},
                    {"FICHA", ficha},
                    {"DTLAN", QDate(ano, m, r.Between(1, 28))},
                    {"VAREC", Money(r, 10000, 200000)}});
    }

    // Expense sheets, commitments, settlements and payments.
    struct TFicha {
        int ficha, empresa;
    };
    QList<TFicha> fichas;
    // Two sheets for each unit. Program 0001 and action 2001 are only named here by code;
    // FillPlanejamento inserts their rows later in the same transaction.
    for (const auto &u : unidades) {
        for (int k = 0; k < 2; ++k) {
            // The list's size before the append gives the number: the first sheet is 101, the next
            // 102.
            const int f = 100 + fichas.size() + 1;
            // The first sheet of a unit takes element 30 and the second 39. CATEC repeats the same
            // classification with dots, as in 3.3.90.30.00, so the two must change together.
            const QString elemento = k == 0 ? QStringLiteral("30") : QStringLiteral("39");
            Insert(c, "DESDIS",
                   {{"PK_DESDIS", NewPk(c)},
                    {"FICHA", f},
                    {"EMPRESA", u.empresa},
                    {"EXTRA", "N"},
                    {"PODER", u.poder},
                    {"ORGAO", u.orgao},
                    {"UNIDADE", u.unidade},
                    {"CODLO", u.poder + u.orgao + u.unidade},
                    {"FK_TABUNIDADE", u.pk},
                    {"PROGRAMA", "0001"},
                    {"FUNCAO", "04"},
                    {"SUBFUNCAO", "122"},
                    {"PROJATIV", "2001"},
                    {"CATEGORIA", "3"},
                    {"GRUPO", "3"},
                    {"MODALIDADE", "90"},
                    {"ELEMENTO", elemento},
                    {"DESDOBRO", "00"},
                    {"CATEC", "3.3.90." + elemento + ".00"},
                    {"FONGRUPO", kFonteGrupo},
                    {"FONCODIGO", kFonteCodigo},
                    {"VINGRUPO", "100"},
                    {"VINCODIGO", "000000"},
                    {"DOTAC", Money(r, 50000, 800000)},
                    {"CREDITO", "OR"},
                    {"RPROC", "N"}});
            fichas << TFicha{f, u.empresa};
        }
    }
    // pkemp numbers commitments and annulments in one series, while numsub counts only the
    // settlements.
    int pkemp = 0, numsub = 0;
    for (int k = 0; k < 40; ++k) {
        const TFicha &f = fichas[r.Between(0, int(fichas.size()) - 1)];
        const qint64 pkDespes = NewPk(c);
        const int emp = ++pkemp;
        // The latest commitment is of 28 June, so the dates derived from it stay within the
        // exercise: its payment falls on 18 July and its due date on 2 August.
        const QDate data(ano, r.Between(1, 6), r.Between(1, 28));
        const Currency valor = Amount(r, 500, 60000);
        const int codif = credores[r.Between(0, int(credores.size()) - 1)];
        Insert(c, "DESPES",
               {{"PK_DESPES", pkDespes},
                {"PKEMP", emp},
                {"FICHA", f.ficha},
                {"NEMPG", emp},
                {"DATAE", data},
                {"VADEM", Cur(valor)},
                {"VAORIGINAL", Cur(valor)},
                {"TPEM", r.Chance(70) ? "OR" : "GL"},
                {"CODIF", codif},
                {"PRODU", QStringLiteral("Empenho de demonstração nº %1").arg(emp)}});
        // An annulment is a further row of type AN. If commitment 5 is annulled, the row has PKEMP
        // 6, with PKEMPA and NEMPG 5, and the next commitment is 7. The amount is half the
        // original, negative and cut to a multiple of 100 in raw units: raw 1234500 gives 6172
        // after the division and so -617200.
        if (r.Chance(15)) {
            // a partial annulment
            Insert(c, "DESPES",
                   {{"PK_DESPES", NewPk(c)},
                    {"PKEMP", ++pkemp},
                    {"PKEMPA", emp},
                    {"FICHA", f.ficha},
                    {"NEMPG", emp},
                    {"DATAE", data.addDays(10)},
                    {"VADEM", Cur(Currency::FromRaw(-(valor.Raw() / 200) * 100))},
                    {"TPEM", "AN"},
                    {"CODIF", codif}});
            // An annulled commitment gets no settlement. The settlements below take the full
            // value, which would be more than what is left of it.
            continue;
        }
        if (r.Chance(75)) {
            // The key and numsub tie the settlement to its payment row, so both are fixed before
            // the two inserts.
            const qint64 pkLiq = NewPk(c);
            ++numsub;
            Insert(c, "VIEWLIQ",
                   {{"PK_VIEWLIQ", pkLiq},
                    {"FK_DESPES", pkDespes},
                    {"PKEMP", emp},
                    {"NUMSUB", numsub},
                    {"DATAE", data.addDays(5)},
                    {"VENCI", data.addDays(35)},
                    {"VADEM", Cur(valor)},
                    {"VAORIGINAL", Cur(valor)},
                    {"LOGIN", "demo"}});
            // An unpaid settlement still gets its DESSUB row, with zero paid and a null payment
            // date. The null is typed as a date, so the parameter keeps the column's type.
            const bool pago = r.Chance(70);
            Insert(c, "DESSUB",
                   {{"PK_DESSUB", NewPk(c)},
                    {"FK_VIEWLIQ", pkLiq},
                    {"PKEMP", emp},
                    {"NUMSUB", numsub},
                    {"VADEM", Cur(valor)},
                    {"VAPAG", Cur(pago ? valor : Currency())},
                    {"DTPAG", pago ? QVariant(data.addDays(20)) : QVariant(QMetaType(QMetaType::QDate))}});
        }
    }

    // Bank accounts.
    for (int k = 1; k <= 6; ++k) {
        // One account for each of the first six entities, with the bank alternating between 001
        // for odd numbers and 104 for even ones.
        const qint64 pk = NewPk(c);
        const QString conta = QStringLiteral("%1").arg(k, 4, 10, QChar('0'));
        Insert(c, "DESCON",
               {{"PK_DESCON", pk},
                {"CONTA", conta},
                {"EMPRESA", kEntidades[(k - 1) % 6].empresa},
                {"BANCO", k % 2 ? "001" : "104"},
                {"AGENCIA", r.Digits(4)},
                {"CONTA_XML", r.Digits(6)},
                {"DV_CONTA_XML", r.Digits(1)},
                {"FONGRUPO", kFonteGrupo},
                {"FONCODIGO", kFonteCodigo},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"}});
        // The opening balance belongs to the detail, not to the account. Each account has a single
        // detail, numbered 1, with the same source and link codes as the account.
        Insert(c, "DESCON_DETALHE",
               {{"PK_DESCON_DETALHE", NewPk(c)},
                {"FK_DESCON", pk},
                {"CONTA", conta},
                {"CONTAD", 1},
                {"CONTADNUM", 1},
                {"DESCRICAO", QStringLiteral("Conta movimento %1").arg(conta)},
                {"ISF", "F"},
                {"TIPOCONTA_TCE", "01"},
                {"SALDOINICIAL", Money(r, 1000, 500000)},
                {"FONGRUPO", kFonteGrupo},
                {"FONCODIGO", kFonteCodigo},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"}});
    }

    // Settings, script level and logo.
    Insert(c, "CONFIG_QUVA", {{"MODULO", "CONTAS"}, {"PARAMETRO", "CONTROLE_EXTRA"}, {"VALOR", "N"}});
    Insert(c, "CONFIG_QUVA", {{"MODULO", "CONTAS"}, {"PARAMETRO", "HABIL_FONRO"}, {"VALOR", "N"}});
    Insert(c, "CONFIG_QUVA", {{"MODULO", "INTEGRACAO_TASMOR"}, {"PARAMETRO", "SERVIDOR"}, {"VALOR", ""}});
    Insert(c, "CONFIG_QUVA", {{"MODULO", "INTEGRACAO_TASMOR"}, {"PARAMETRO", "PORTA"}, {"VALOR", "3050"}});
    // The file name is asked of TDatabaseBuilder, which also names the files that are built, so
    // the setting follows a change of naming.
    Insert(c, "CONFIG_QUVA",
           {{"MODULO", "INTEGRACAO_TASMOR"},
            {"PARAMETRO", "BASEDADOS"},
            {"VALOR", TDatabaseBuilder::FileName(TSuiteDatabase::Tasmor)}});
    Insert(c, "VERSAO", {{"NROSCRIPT", 19000}});
    // a 1x1 PNG: enough for the reports to have a logo to place
    Insert(c, "LOGO",
           {{"LOGO", QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNk"
                                            "YAAAAAYAAjCB0C8AAAAASUVORK5CYII=")},
            {"MOSTRA", "S"}});
    // Shares the random source above and reads the units and sheets, so it comes after them. Its
    // copies into RECORC and DESORC take the sheets written up to this point.
    FillPlanejamento(c, ano, r);
    // The other parts of the demo, each in its own file and with its own random source.
    FillContabilValidacao(c, ano);
    FillContabilMensal(c, ano);
    // Called here for a new database; BuildDemoDatabases makes the same call for one that is kept.
    // The users have to be in by now, as the certificate goes to the demo user.
    RegistrarCertificadoColare(c);
    FillContabilColareAnexos(c, ano);
    FillContabilRegistros(c, ano);
    FillContabilAnexos(c, ano);
    FillContabilFolha(c, ano);
    FillContabilConsulta(c, ano);
    FillContabilDispensa(c, ano);
    FillContabilLicitacao(c, ano);
    FillContabilContratos(c, ano);
    FillContabilAditivos(c, ano);
    FillContabilChaves(c, ano);
    FillContabilBalanco(c, ano);
    // The year in a function's name is not the only exercise it serves, so go by the conditions.
    // For 2019, for instance, this one runs, and so do FillContabilMensal2022,
    // FillContabilMensal2020B, FillPlanejamentoAnterior, FillContabilMensal2020,
    // GruposDosEmpenhosAte2022 and LigaCaixaAosDetalhes2019. Exercises from 2024 on meet none of
    // the conditions.
    if (ano >= 2018 && ano <= 2021)
        FillContabilBalanco2020(c, ano);
    if (ano == 2021)
        FillContabilBalanco2021(c, ano);
    FillContabilContasBancarias(c, ano);
    FillContabilLancamentos(c, ano);
    if (ano == 2023)
        FillContabilMensal2023(c, ano);
    if (ano >= 2018 && ano <= 2022)
        FillContabilMensal2022(c, ano);
    if (ano >= 2018 && ano <= 2020)
        FillContabilMensal2020B(c, ano);
    FillContabilFrota(c, ano);
    if (ano <= 2023)
        FillPlanejamentoAnterior(c, ano);
    FillContabilAnteriores(c, ano);
    if (ano >= 2018 && ano <= 2021)
        FillContabilMensal2020(c, ano);
    // Called for every exercise, in spite of the year in its name.
    FillContabilMensal2019(c, ano);
    CompletarEntidadePrincipal(c, ano);
    if (ano == 2021) {
        FillContabilContasBancarias2021(c, ano);
        FillContabilMensal2021(c, ano);
    }
    FillContabilEntidadeComErros(c, ano);
    if (ano >= 2018 && ano <= 2022)
        GruposDosEmpenhosAte2022(c);
    if (ano == 2018)
        FillContabilMensal2018(c);
    if (ano == 2022) {
        AcertaContasBancarias2022(c, ano);
        LigaEmpenhosDaFolha(c, ano);
    }
    AcertarCaixaAnexos(c, ano);
    if (ano == 2022)
        CaixaComOsCodigosDosDetalhes(c);
    if (ano == 2020 || ano == 2021)
        AcertaContasBancarias2020(c, ano);
    if (ano == 2018 || ano == 2019)
        LigaCaixaAosDetalhes2019(c, ano);
    // Comes after the parts above because it renumbers the journal as a whole. A part that adds
    // journal entries belongs before this call, or its entries would not be in the sequence.
    SequenciaDoDiarioMesAMes(c);
    // Stays last: it reads the highest key of each table, and rows added later with keys of their
    // own could pass the generator again.
    GeradoresAposAsLinhas(c);
}

// Takes no exercise, so BuildDemoDatabases can pass it as a fill function directly. The state and
// version rows go in first, then the rules and the validation data.
void FillPcasp(TFDConnection &c) {
    // The first exercise, 2018, is also the oldest one that BuildDemoDatabases creates.
    c.ExecSQL(QStringLiteral("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                             "UTILIZA_PLANO_PADRAO, EXERC_INICIAL) VALUES (:UF, :R, :D, :P, :E)"),
              QVariantMap{{"UF", "GO"}, {"R", "S"}, {"D", "S"}, {"P", "S"}, {"E", "2018"}});
    c.ExecSQL(QStringLiteral("INSERT INTO VERSAO (NROVERSAO, NROVERSAOEVENTO) VALUES (:V, :E)"),
              QVariantMap{{"V", 120}, {"E", 120}});
    FillPcaspRegras(c);
    FillPcaspValidacao(c);
}

// The payroll system: company 1 serves the city hall and the council and issues its commitments
// itself (their control ids are in the accounting demo's March commitments); company 2 serves the
// pension fund, whose commitments are issued by hand. Each reference up to March was sent to the
// court, with the budget execution of March.
void FillTasmor(TFDConnection &c, int ano) {
    // The statements are read as Latin-1, which is enough for the plain ASCII used here. Text with
    // accents should go in as a parameter.
    auto exec = [&c](const char *sql, const QVariantMap &p) { c.ExecSQL(QString::fromLatin1(sql), p); };
    // QUVA_EMPRESA is a text list: company 1 serves the accounting entities 1 and 2, and company 2
    // serves entity 3.
    exec("INSERT INTO EMPRESA (CODIGO, QUVA_EMPRESA) VALUES (:C, :Q)", {{"C", 1}, {"Q", "1, 2"}});
    exec("INSERT INTO EMPRESA (CODIGO, QUVA_EMPRESA) VALUES (:C, :Q)", {{"C", 2}, {"Q", "3"}});
    exec("INSERT INTO TASMORGO_EMPRESA (EMPRESA, BUSCAREMPENHOMANUALQUVA) VALUES (:E, :B)",
         {{"E", 1}, {"B", "N"}});
    exec("INSERT INTO TASMORGO_EMPRESA (EMPRESA, BUSCAREMPENHOMANUALQUVA) VALUES (:E, :B)",
         {{"E", 2}, {"B", "S"}});
    // references, sends and control ids of the exercise
    FillTasmorExercicio(c, ano);
}

// Creates one database, fills it in one transaction; a failed fill leaves no file behind. It is filled
// under a hidden name beside the others (the fill reads the folder it is in) and takes its own name
// only when whole: a build that is killed or loses its machine midway leaves no database that the next
// build would keep as finished.
QString BuildOne(const TDatabaseBuilder &builder, TSuiteDatabase db, const QString &folder, int ano,
                 const std::function<void(TFDConnection &)> &fill) {
    const QString nome = TDatabaseBuilder::FileName(db, ano);
    const QString path = QDir(folder).absoluteFilePath(nome);
    // It lies in the same folder as the final path, so the last step is a rename within one
    // directory and not a copy that could stop halfway.
    const QString parcial = QDir(folder).absoluteFilePath(NomeEmConstrucao(nome));
    // what an earlier build cut short left
    if (QFileInfo::exists(parcial) && !QFile::remove(parcial))
        throw EZuvError(QStringLiteral("Não foi possível apagar %1").arg(parcial));
    builder.BuildAt(db, parcial);
    try {
        // filled like the script ran: without synchronous writes, set again once the rows are in
        TDatabaseBuilder::SetForcedWrites(parcial, false);
        // Declared inside the try block on purpose: when the fill throws, the connection is
        // destroyed before the catch block runs, so the file is no longer held open when it is
        // removed.
        TFDConnection conn;
        conn.Params().Database = parcial;
        conn.Open();
        {
            // The inner block ends the prepared commands first and then the transaction, the
            // reverse of their declaration, and both before the connection closes.
            TTransacaoEscopo tx(conn);
            // the fill runs each of its texts for many rows: compiled once
            TComandosPreparados comandos(&conn);
            fill(conn);
            tx.Commit();
        }
        // The connection must be closed before the write mode is changed and the file renamed, as
        // both act on the database file from outside it.
        conn.Close();
        // Done before the rename, so that a database under its final name has synchronous writes
        // on again.
        TDatabaseBuilder::SetForcedWrites(parcial, true);
        // QFile::rename does not overwrite: if a file already has the final name it returns false,
        // and the exception leads to the removal of the partial file.
        if (!QFile::rename(parcial, path))
            throw EZuvError(QStringLiteral("Não foi possível dar ao banco de dados %1 o seu nome %2")
                                .arg(parcial, path));
    } catch (...) {
        // Removes the unfinished file and passes the original exception on unchanged, so the
        // caller sees the real cause.
        QFile::remove(parcial);
        throw;
    }
    return path;
}

} // namespace

// Returns the paths of all twelve databases, kept or newly built. An exception stops the run, but
// the databases finished before it stay and are kept by the next call. The folder's version mark
// decides first: the same version keeps the databases, another one has them removed, and no mark
// is accepted only if the folder holds no databases.
QStringList BuildDemoDatabases(const TDatabaseBuilder &builder, const QString &folder, QString *aviso) {
    // Databases of another schema than the scripts' fail later with database errors: rebuilt.
    const QString versao = VersaoEsquema(builder.ScriptDir());
    // An empty answer is treated as a folder without a mark, which is why it is tested apart from
    // a different version.
    const QString anterior = VersaoDaPasta(folder);
    if (!anterior.isEmpty() && anterior != versao) {
        // aviso may be null; the databases are then replaced without a message. It is written to
        // only in this case, so the caller's text is otherwise untouched.
        if (aviso)
            *aviso = QStringLiteral("A demonstração em %1 foi criada por um esquema anterior do banco; "
                                    "ela será recriada.")
                         .arg(QDir::toNativeSeparators(folder));
        RemoverBancos(folder);
    } else if (anterior.isEmpty() && QDir(folder).exists() &&
               !QDir(folder).entryList({QStringLiteral("*.FDB")}, QDir::Files).isEmpty()) {
        // Thrown before the folder is marked or anything is written, so somebody else's databases
        // are never mixed with the demo or deleted.
        throw EZuvError(
            QStringLiteral("A pasta %1 tem bancos que não foram criados pelo zuv_dbtool; nada foi "
                           "alterado. Informe uma pasta vazia ou nova para a demonstração.")
                .arg(QDir::toNativeSeparators(folder)));
    }
    QDir().mkpath(folder);
    // The mark is written before the first database. If the run is cut short after a few of them,
    // the next call recognises the folder and goes on; without the mark it would find databases of
    // unknown origin and refuse.
    MarcarPastaBancos(folder, versao);
    QStringList files;
    // An existing file counts as finished, since BuildOne gives the final name only to whole
    // databases. To rebuild a single one it is enough to delete its file and run again.
    auto build = [&](TSuiteDatabase db, int ano, const std::function<void(TFDConnection &)> &fill) {
        const QString path = QDir(folder).absoluteFilePath(TDatabaseBuilder::FileName(db, ano));
        files << (QFileInfo::exists(path) ? path : BuildOne(builder, db, folder, ano, fill));
    };
    for (int ano : {2026, 2025, 2024, 2023, 2022, 2021, 2020, 2019, 2018}) {
        const QString path =
            QDir(folder).absoluteFilePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, ano));
        // Tested before the call to build, so only databases from an earlier run are treated here.
        // A new one gets its certificate and enciphered permissions from FillContabil.
        if (QFileInfo::exists(path)) {
            // A kept database: its demo user gets the folder's court certificate, made anew when
            // missing, and users written in clear get their permissions enciphered.
            TFDConnection conn;
            conn.Params().Database = path;
            conn.Open();
            RegistrarCertificadoColare(conn);
            CifrarPermissoesEmClaro(conn);
            conn.Close();
        }
        build(TSuiteDatabase::Contabil, ano, [ano](TFDConnection &c) { FillContabil(c, ano); });
    }
    // These three databases are built once, not per exercise; the 2026 is passed for the file
    // name.
    build(TSuiteDatabase::PCASP, 2026, FillPcasp);
    // The fill is empty on purpose: this database needs only what BuildAt creates, but still goes
    // through the same transaction and rename.
    build(TSuiteDatabase::TabDef, 2026, [](TFDConnection &) {});
    build(TSuiteDatabase::Tasmor, 2026, [](TFDConnection &c) {
        FillTasmor(c, 2026);
        // FillTasmor has already written the companies, along with the exercise 2026. For the
        // earlier exercises only their own rows are added, so the companies are not inserted
        // twice.
        FillTasmorExercicio(c, 2023);
        FillTasmorExercicio(c, 2022);
        FillTasmorExercicio(c, 2021);
        FillTasmorExercicio(c, 2020);
        FillTasmorExercicio(c, 2019);
        FillTasmorExercicio(c, 2018);
    });
    return files;
}
