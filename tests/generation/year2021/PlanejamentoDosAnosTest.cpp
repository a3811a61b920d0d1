// The planning run of each exercise from 2018 to 2021 on one database without plan, laws, goals, schedule
// or budget parameters: every missing piece is told with its own code, kind, line and texts, the same in
// the four exercises.
#include "generation/year2021/MensalDosAnos.h"

namespace {

// Runs the budget-law generation for the exercises 2018 to 2021 and compares the messages it logs
// with lists written out here. A test seeds the fixture's database once, before its loop, so
// within a test only the exercise changes between runs. Each pass takes a new generator from
// NovoDoAno, queues a dialog answer, calls GeraLoa, then walks the generator's log and joins seven
// fields of a row with a bar. The lists are compared whole, so the order, the number and the exact
// spelling of the messages all count.
class PlanejamentoDosAnosTest : public MensalDosAnosTestBase {};

TEST_F(PlanejamentoDosAnosTest, EachExerciseTellsTheMissingPlanningDataWithItsTexts) {
    // the city hall has a budget row, so ORGAO lists it, and no manager
    Exec("INSERT INTO DESORC (DB, PK_DESORC, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC, FONGRUPO, FONCODIGO) "
         "VALUES (1, 1, 1, '01', '001', '01', '0001', '04', '122', '2001', '3', '3', '90', '39', 0, '1', "
         "'00')");
    // This update and the delete after it have no WHERE, so whatever managers the base fixture
    // registered are gone for all entities. L.0002 below expects that state.
    Exec("UPDATE TABEMPRESA SET CPF_AUTORID = NULL");
    Exec("DELETE FROM RESPONSAVEIS");
    // Holds the last two fields, description and solution, with the bar between them. The entries
    // that use it (L.0027 to L.0031) therefore end their own text with a bar right after the
    // problem, which makes seven fields in all.
    const QString metas = QStringLiteral("Metas Fiscal LDO|Entre no Módulo PPA e clique no menu \"LDO > 05 - "
                                         "Digitação da LDO\" e informe");
    // Built like metas: description, bar, solution. It closes the six entries L.0033 to L.0038, so
    // a change of one character here changes what six rows expect.
    const QString parametros =
        QStringLiteral("Parâmetros Orçamentário|Entre no \"Módulo Orçamento e clique no "
                       "menu \"07 - Parâmetros > 07.02 - Orçamentário\" e informe");
    // code|kind|file|line|problem|description|solution, the year of the file's name as %1 (its two last
    // digits in 2018, the four from 2019)
    const QStringList esperado{
        "L.0001|E|IDE.TXT|1|Lei do PPA não Cadastrada|Ano Inicial do PPA não informado|Entre no Módulo PPA > "
        "Menu PPA > 02 - Lei do PPA e informe",
        "L.0002|E|ORGAO.TXT|1|CPF do Gestor não informado|CPF do Gestor Inválido|Entre no \"Módulo Orçamento "
        "> "
        "04 - Cadastros Auxiliares > 04.01 - Cadastro de Entidades\" e informe",
        "L.0003|E|LPP%1.txt|1|A Lei do PPA não foi informada|Lei do PPA inválida|Entre no \"Módulo PPA e "
        "clique "
        "no menu PPA > 02 - \"Lei do PPA\" e informe",
        "L.0020|E|LDO%1.txt|1|A Lei da LDO não foi informada|Lei da LDO inválida|Entre no \"Módulo PPA e "
        "clique "
        "no menu LDO > 02 - Lei LDO\" e informe",
        // the goals after their record "20": the line of the next record
        "L.0027|A|LDO%1.txt|4|Valor Corrente da Receita (Receita Total) não foi informado para o Exercício "
        "Atual|" +
            metas,
        "L.0028|A|LDO%1.txt|4|Valor Corrente da Despesa (Despesa Total) não foi informado para o Exercício "
        "Atual|" +
            metas,
        "L.0029|A|LDO%1.txt|4|Valor do Resultado Primário não foi informado para o Exercício Atual|" + metas,
        "L.0030|A|LDO%1.txt|4|Valor do Resultado Nominal não foi informado para o Exercício Atual|" + metas,
        "L.0031|A|LDO%1.txt|4|Valor da Dívida Consolidada Líquida não foi informado para o Exercício Atual|" +
            metas,
        "L.0032|E|LDO%1.txt|4|O cronograma de Arrecadação não foi calculado|Cronograma de Arrecadação|Entre "
        "no "
        "\"Módulo Orçamento e clique no menu \"03 - Cronograma > 03.02 - Previsão de Arrecdação\" e informe",
        // the parameters before any record of LOC
        "L.0033|A|LOC%1.txt|1|Percentual para autorização de abertura de crédito suplementar não informado|" +
            parametros,
        "L.0034|A|LOC%1.txt|1|Percentual para autorização de Operações de Crédito por Antecipação de Receita "
        "não informado|" +
            parametros,
        "L.0035|A|LOC%1.txt|1|Percentual para autorização de Operações de Crédito Interna não informado|" +
            parametros,
        "L.0036|A|LOC%1.txt|1|Tipo de Publicação da Lei Orçamentária não informado|" + parametros,
        "L.0037|A|LOC%1.txt|1|Local de Publicação da Lei Orçamentária não informado|" + parametros,
        "L.0038|A|LOC%1.txt|1|Data de Publicação da Lei Orçamentária não informado|" + parametros};
    // Nothing in this loop writes to the planning tables directly, so one seeded state and one
    // expected list serve the four passes.
    for (const int ano : {2018, 2019, 2020, 2021}) {
        // EXPECT_EQ does not end the test, so a failure in one exercise still lets the later ones
        // run; the trace tells which exercise a failure belongs to.
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        // The answer has to be waiting before GeraLoa starts, and one is queued in each pass for
        // that pass's run.
        dialogos->QueueAnswer(mrNo);
        // With the empty list the log holds messages for IDE, ORGAO, LPP, LDO and LOC from a
        // single run. The other two tests name the files they want instead.
        GeraLoa(*g, {});
        QStringList log;
        TClientDataSet *l = g->GetDataSourceLog();
        // No filter here, unlike the other two tests: a message from any file lands in the list,
        // so one extra row anywhere in the run fails the comparison.
        for (l->First(); !l->Eof(); l->Next())
            log << QStringList({l->FieldByName("erro").AsString(), l->FieldByName("tipo").AsString(),
                                l->FieldByName("Arquivo").AsString(), l->FieldByName("linha").AsString(),
                                l->FieldByName("problema").AsString(), l->FieldByName("descricao").AsString(),
                                l->FieldByName("solucao").AsString()})
                       .join(u'|');
        QStringList esperadoDoAno;
        // The IDE.TXT and ORGAO.TXT entries have no %1, and QString::arg on a text without a
        // marker prints a warning, hence the test before it. For the others 2018 gives 2018 % 100
        // = 18, so LPP%1.txt becomes LPP18.txt, while 2019 goes in whole and gives LPP2019.txt.
        for (const QString &r : esperado)
            esperadoDoAno << (r.contains(QLatin1String("%1")) ? r.arg(ano == 2018 ? ano % 100 : ano) : r);
        EXPECT_EQ(log, esperadoDoAno);
    }
}

// The laws' checks of LPP and LDO in 2018 to 2021, each law with its number and nothing else: the plan's
// law, told before its record "10"; two amending laws in force before the exercise, each told before its
// record "20", in the order of their distinct rows (the law as text: "12345" before "13"), the one of five
// digits by its length alone; the guidelines law, before its record "10".
TEST_F(PlanejamentoDosAnosTest, EachExerciseChecksTheLawsFieldByFieldWithTheirTexts) {
    // Inserts a law with its number, type, module and start date but without DTLEI, TIPOPUB,
    // VEICPUBL and DTPUBL; those gaps are what the checks report. The span 2018 to 2021 covers the
    // four exercises, so a row inserted once serves all passes.
    auto lei = [this](const char *numero, const char *tipo, const char *modulo, const QVariant &inicio) {
        Insere("PPA_CADASTRO", {{"DB", 1},
                                {"LEI", QLatin1String(numero)},
                                {"TIPO_LANC", QLatin1String(tipo)},
                                {"MODULO", QLatin1String(modulo)},
                                {"DTINIALT", inicio},
                                {"ANOINI", 2018},
                                {"ANOFIM", 2021}});
    };
    lei("12", "NV", "PPA", QVariant());
    // The start of 1 June 2017 lies before the first exercise tested, so this amendment is in
    // force in all four. Its gaps give L.0011 to L.0014.
    lei("13", "AL", "ALT", QDate(2017, 6, 1));
    lei("12345", "AL", "ALT", QDate(2017, 6, 1));
    Exec(
        "UPDATE PPA_CADASTRO SET DTLEI = '2017-06-01', TIPOPUB = '1', VEICPUBL = 'DO', DTPUBL = '2017-06-02' "
        "WHERE LEI = '12345'");
    lei("14", "NV", "LDO", QVariant());
    // This text and the three after it start with the bar and hold only the solution, so the
    // entries that use them spell out both problem and description.
    const QString plano =
        QStringLiteral("|Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe");
    const QString alteracao = QStringLiteral("|Entre no \"Módulo PPA e clique no menu Alterações > 01 - "
                                             "\"Alterações\" clique no botão \"Cad.Lei\" e informe");
    // Two wordings that differ in the menu they name: ldo1 closes L.0022 and L.0024, ldo2 closes
    // L.0023, and L.0025 carries its own text. The comparison is exact, so they cannot be merged
    // into one.
    const QString ldo1 = QStringLiteral(
                      "|Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe"),
                  ldo2 = QStringLiteral(
                      "|Entre no \"Módulo PPA e clique no menu PPA > 02 - Lei LDO\" e informe");
    // code|kind|file|line|problem|description|solution, the file's code and year as LPP%1 and LDO%1
    const QStringList esperado{
        "L.0005|E|LPP%1.txt|1|A Data da Lei do PPA não foi informada|Data da Lei do PPA inválida" + plano,
        "L.0006|E|LPP%1.txt|1|O Tipo de Publicação da Lei do PPA não foi informado|Tipo de Publicação da Lei "
        "do "
        "PPA inválido" +
            plano,
        "L.0007|E|LPP%1.txt|1|O Veículo de Publicação da Lei do PPA não foi informado|Veículo de Publicação "
        "da "
        "Lei do PPA inválido" +
            plano,
        "L.0008|E|LPP%1.txt|1|A Data da Lei de Publicação da Lei do PPA não foi informada|Data da Lei de "
        "Publicação da Lei do PPA inválida" +
            plano,
        "L.0015|E|LPP%1.txt|3|O número da Lei de Alteração do PPA deve possuir apenas 4 digitos|Lei de "
        "Alteração do PPA inválida" +
            alteracao,
        "L.0011|E|LPP%1.txt|5|A Data da Lei de Alteração do PPA não foi informada|Data de Lei de Alteração "
        "do "
        "PPA inválida" +
            alteracao,
        "L.0012|E|LPP%1.txt|5|O Tipo de Publicação da Lei de Alteração do PPA não foi informado|Tipo de "
        "Publicação da Lei de Alteração do PPA inválido" +
            alteracao,
        "L.0013|E|LPP%1.txt|5|O Veículo de Publicação da Lei de Alteração do PPA não foi informada|Veículo "
        "de "
        "Publicação Lei de Alteração do PPA inválida" +
            alteracao,
        "L.0014|E|LPP%1.txt|5|A Data de Publicação da Lei de Alteração do PPA não foi informada|Data de "
        "Publicação da Lei de Alteração do PPA inválida" +
            alteracao,
        "L.0022|E|LDO%1.txt|1|A Data da Lei da LDO não foi informada|Data da Lei da LDO inválida" + ldo1,
        "L.0023|E|LDO%1.txt|1|O Tipo de Publicação da Lei da LDO não foi informado|Tipo de Publicação da Lei "
        "da LDO inválido" +
            ldo2,
        "L.0024|E|LDO%1.txt|1|O Veículo de Publicação da Lei da LDO não foi informado|Veículo de Publicação "
        "da "
        "Lei da LDO inválido" +
            ldo1,
        "L.0025|E|LDO%1.txt|1|A Data da Lei de Publicação da Lei da LDO não foi informada|Data da Lei de "
        "Publicação da Lei da LDO inválida|Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei LDO e "
        "informe"};
    for (const int ano : {2018, 2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        dialogos->QueueAnswer(mrNo);
        GeraLoa(*g, {"LPP", "LDO"});
        // Kept as text because it serves twice: in the file names of the filter below and in the
        // expected entries. 2018 gives "18", 2021 gives "2021".
        const QString aa = QString::number(ano == 2018 ? ano % 100 : ano);
        QStringList log;
        TClientDataSet *l = g->GetDataSourceLog();
        // The filter compares codes as text, which agrees with their numeric order because they
        // are padded to four digits: "L.0025" passes and "L.0032" does not. A lower code that is
        // not expected, such as L.0003 for a plan law not found, still passes the filter and fails
        // the test.
        for (l->First(); !l->Eof(); l->Next()) {
            const QString arquivo = l->FieldByName("Arquivo").AsString(),
                          codigo = l->FieldByName("erro").AsString();
            // the laws' own checks (not the goals, the schedule, nor a value too long for its field)
            if ((arquivo == "LPP" + aa + ".txt" || arquivo == "LDO" + aa + ".txt") &&
                codigo.startsWith(u"L.") && codigo < QStringLiteral("L.0027"))
                log << QStringList({codigo, l->FieldByName("tipo").AsString(), arquivo,
                                    l->FieldByName("linha").AsString(), l->FieldByName("problema").AsString(),
                                    l->FieldByName("descricao").AsString(),
                                    l->FieldByName("solucao").AsString()})
                           .join(u'|');
        }
        QStringList esperadoDoAno;
        // Each entry of this list has the %1 marker, so arg needs no test before it here.
        for (const QString &r : esperado)
            esperadoDoAno << r.arg(aa);
        EXPECT_EQ(log, esperadoDoAno);
    }
}

// The programs' and actions' checks of PRO and AMP in 2018 to 2021: program 0007 without objective, target
// public or goal, and its action 2015 whose project has no indicator and no unit of measure and whose
// sphere is missing; each told before its record "10" (line 1), a missing target public twice; only 2018
// checks the sphere.
TEST_F(PlanejamentoDosAnosTest, EachExerciseChecksTheProgramsAndActionsWithTheirTexts) {
    // Only the key, code, type and name are given. The columns left out lead to L.0016 for the
    // objective and to L.0018 and L.0042 for the target public.
    Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME) VALUES (1, 1, '0007', 'P', "
         "'GESTAO')");
    // The action's project, with a name but neither indicator nor unit of measure, which gives
    // L.0019 and L.0041.
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2015', 'MANUTENCAO')");
    // The codes 0007 and 2015 must match the two rows above, since the expected texts name both.
    // ESFERA is written as NULL for L.0017, the one message that depends on the exercise.
    Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, ANO2_FINAL, "
         "ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0007', '04', '122', '2015', NULL, "
         "3, 0, "
         "0, 0, 1500.50, 0, 0, 99.99)");
    const QString programas = QStringLiteral(
        "|Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e informe");
    const QString ppa =
        QStringLiteral("|Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe");
    const QString projetos =
        QStringLiteral("|Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - "
                       "Projeto/Atividade/Operação Especial\" e informe");
    // Problem and description without a solution, because the same text is reported under two
    // codes that differ in the menu: L.0018 ends with programas and L.0042 with ppa.
    const QString publico =
        QStringLiteral("O campo \"Público Alvo\" do Programa 0007 não pode ser vazio|Público Alvo "
                       "do Programa Inválido");
    for (const int ano : {2018, 2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        const QString aa = QString::number(ano == 2018 ? ano % 100 : ano);
        // The year is joined in first, so the one %1 left is for the code: in 2018 pro.arg("0016")
        // gives "L.0016|E|PRO18.txt|1|". The message is added after arg has returned and never
        // passes through it.
        const QString pro = "L.%1|E|PRO" + aa + ".txt|1|", amp = "L.%1|E|AMP" + aa + ".txt|1|";
        QStringList esperado{
            pro.arg("0016") +
                "O campo \"Objetivo\" do Programa 0007 não pode ser vazio|Objetivo do Programa "
                "Inválido" +
                programas,
            pro.arg("0040") +
                "O campo \"Indicador\" do Programa 0007 não pode ser vazio|Indicador do Programa "
                "Inválido" +
                ppa};
        // The list is built in pieces because L.0017 belongs between the PRO messages and L.0018,
        // not at the end. 2018 thus expects seven messages and the later exercises six.
        if (ano == 2018)
            esperado << amp.arg("0017") +
                            "O campo \"Esfera\" da Ação 2015 do Programa 0007 não pode ser vazio|"
                            "Esfera da Ação Inválida" +
                            ppa;
        // The plus binds tighter than the shift operator, so each prefix with its texts is joined
        // into one entry before it is appended.
        esperado << amp.arg("0018") + publico + programas
                 << amp.arg("0019") +
                        "O campo \"Indicador da Ação (Produto)\" do Programa 0007 nroProjativ 2015 não "
                        "pode ser vazio|Indicador da Ação Inválido" +
                        projetos
                 << amp.arg("0041") +
                        "O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa 0007 "
                        "nroProjativ 2015 não pode ser vazio|Unidade de Medida do Indicador da Ação "
                        "Inválido" +
                        projetos
                 << amp.arg("0042") + publico + ppa;
        auto g = NovoDoAno(ano);
        dialogos->QueueAnswer(mrNo);
        GeraLoa(*g, {"PRO", "AMP"});
        QStringList log;
        TClientDataSet *l = g->GetDataSourceLog();
        // Filtered by file alone and not by code, so any further message about PRO or AMP fails
        // the comparison.
        for (l->First(); !l->Eof(); l->Next()) {
            const QString arquivo = l->FieldByName("Arquivo").AsString();
            if (arquivo == "PRO" + aa + ".txt" || arquivo == "AMP" + aa + ".txt")
                log << QStringList(
                           {l->FieldByName("erro").AsString(), l->FieldByName("tipo").AsString(), arquivo,
                            l->FieldByName("linha").AsString(), l->FieldByName("problema").AsString(),
                            l->FieldByName("descricao").AsString(), l->FieldByName("solucao").AsString()})
                           .join(u'|');
        }
        EXPECT_EQ(log, esperado);
        // each record is still written
        EXPECT_TRUE(Linhas("PRO" + aa + ".txt").value(0).startsWith(u"100007"))
            << Linhas("PRO" + aa + ".txt").join(u'\n').toStdString();
        // The start "100007" is the record type "10" followed by program 0007. value(0) yields an
        // empty string when the file has no lines, so a missing record fails the expectation
        // instead of reading past the list, and the whole file is printed with the failure.
        EXPECT_TRUE(Linhas("AMP" + aa + ".txt").value(0).startsWith(u"100007"))
            << Linhas("AMP" + aa + ".txt").join(u'\n').toStdString();
    }
}

} // namespace
