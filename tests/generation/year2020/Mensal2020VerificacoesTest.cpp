// The checks of the 2020 monthly files that no other test runs in this exercise: each case a small
// fixture with one missing or blank value, the log row it gives (code, kind, file, line, problem) and the
// record still written.
#include "generation/year2020/Mensal2020Fixture.h"
#include "support/VerificacoesCadastroFalso.h"

namespace {

using Mensal2020VerificacoesTest = Mensal2020Base;

// "code|description|solution" of every log row of the file `arquivo`, in order.
QStringList DescricoesESolucoes(TDmArqsBase &g, const QString &arquivo) {
    QStringList out;
    TClientDataSet *l = g.GetDataSourceLog();
    for (l->First(); !l->Eof(); l->Next())
        if (l->FieldByName("Arquivo").AsString() == arquivo)
            out << l->FieldByName("erro").AsString() + u'|' + l->FieldByName("descricao").AsString() + u'|' +
                       l->FieldByName("solucao").AsString();
    return out;
}

// ---- EMP: the checks of a commitment, each on the line the next record gets

TEST_F(Mensal2020VerificacoesTest, EmpLogsEachCheckOnTheLineOfTheRecordThatFollowsIt) {
    // 45: no modality in its words; 46: a non-competitive procurement with neither process nor legal
    // basis; 47: a binding group the validator rejects; 48: element 51 without work; 49: element 51
    // whose work has no registered unit
    Empenho(1, 45, "14", "100", {{"LICIT", "COMPRA DIRETA"}});
    Empenho(2, 46, "14", "100", {{"LICIT", "INEXIGIBILIDADE"}});
    Empenho(3, 47, "14", "100", {{"VINGRUPO", "999"}});
    Empenho(4, 48, "51", "100");
    Empenho(5, 49, "51", "100", {{"CODOBRA", 77}});
    Obra(7, 77, QStringLiteral("09999"));
    auto g = Novo2020();
    auto validador = std::make_shared<TVerificacoesCadastroFalso>();
    validador->GrupoVinculo = [](const QString &v) { return v != u"999"; };
    g->Verificacoes = [validador] { return validador; };
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList tipos;
    for (const QString &r : Linhas("EMP0320.txt")) {
        EXPECT_EQ(r.size(), 979);
        tipos << r.left(2) + u'/' + r.mid(27, 6);
    }
    // every record is written; the work without unit is a record "12" with unit "00"
    EXPECT_EQ(tipos, QStringList({"10/000045", "11/000045", "10/000046", "11/000046", "10/000047", "11/000047",
                                  "10/000048", "11/000048", "10/000049", "11/000049", "12/000049",
                                  "99/      "}));
    const QStringList l = Linhas("EMP0320.txt");
    EXPECT_EQ(l[10].mid(33, 2 + 4 + 4), QStringLiteral("00" "0077" "2020"));
    // modality (empty), then 11 with process and legal basis 0
    EXPECT_EQ(l[0].mid(33, 2), QStringLiteral("00"));
    EXPECT_EQ(l[2].mid(33, 4), QStringLiteral("1100"));
    EXPECT_EQ(Log(*g),
              QStringList({"M.EMP.0001|E|EMP0320.txt|1|Campo \"Modalidade de Licitação\" não pode ser vazio",
                           "M.EMP.0002|E|EMP0320.txt|3|O número do Processo Licitatório deve ser informado "
                           "quando a modalidade for inexigibilidade",
                           "M.EMP.0003|E|EMP0320.txt|3|O Fundamento Legal deve ser informado quando a "
                           "modalidade for Dispensa/Inexigibilidade",
                           "M.EMP.0004|E|EMP0320.txt|6|O Código da Destinação da Fonte de Recurso (Vingrupo) "
                           "não existe na tabela do ZUV",
                           "M.EMP.0005|E|EMP0320.txt|9|Não foi informado o código da Obra quando o Elemento de "
                           "despesa é igual a 51",
                           "M.EMP.0006|E|EMP0320.txt|11|Não foi informado o código da Unidade Executora da "
                           "Obra."}));
    const QString empenho = QStringLiteral("Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe ");
    EXPECT_EQ(DescricoesESolucoes(*g, QStringLiteral("EMP0320.txt")),
              QStringList({"M.EMP.0001|Modalidade de Licitação Inválida|" + empenho +
                               "a Modalidade para o Empenho 45",
                           "M.EMP.0002|Número do Processo Licitatóro Inválido|" + empenho +
                               "o Processo Licitatório para o Empenho 46",
                           "M.EMP.0003|Fundamento Legal Inválido|" + empenho + "o Fundamento Legal para o Empenho 46",
                           "M.EMP.0004|Destinação da Fonte de Recurso (Grupo Código de Aplicação) Inválido|" +
                               empenho + "um Grupo do Código de Aplicação válido  para o Empenho 47",
                           "M.EMP.0005|Obra Inválida|" + empenho + "o n.º da Obra para o Empenho 48",
                           "M.EMP.0006|Obra sem Unidade Executora|Entre no Vazadu Zorodi > Cadastros Auxiliares "
                           "> 15 - Cadastro de Obras e informe a Unidade Executora da Obra nº 77"}));
}

// ---- CON: a contract's register checks, each on the contract's own record "10"

TEST_F(Mensal2020VerificacoesTest, ConLogsEachMissingRegisterValueOnTheContractsRecord) {
    const struct {
        const char *numero;
        QVariantMap colunas;
        QStringList linhas; // the rows of this contract, without file and line
    } casos[] = {
        // no unit: the contract's unit, not its commitment's
        {"21", {{"CODLOCO", QVariant()}},
         {"M.CON.0001|Unidade Orçamentária não informada para o Contrato 21/2020"}},
        // an object of blanks gives both rows
        {"22", {{"OBJETO", "   "}},
         {"M.CON.0002|Campo Objeto não informado para o Contrato 22/2020",
          "M.CON.0003|Campo Objeto não informado para o Contrato 22/2020"}},
        // a dispensation whose own inciso is stored empty has no legal basis
        {"23", {{"MODALI", "DISPENSA"}, {"INCISO", ""}},
         {"M.CON.0004|Campo Inciso não informado para o Contrato 23/2020"}},
        // a process number of blanks in a procurement that is not direct
        {"24", {{"PROCLIC", "      /  "}},
         {"M.CON.0005|Campo \"N.Processo Licitatório não informado para o Contrato 24/2020"}},
        // no administrative number at all (neither NPROLI nor PROCLIC); the process number is then 0,
        // which is no blank
        {"25", {{"NPROLI", QVariant()}, {"PROCLIC", QVariant()}},
         {"M.CON.0006|Campo Processo Administrativo não informado para o Contrato 25/2020"}},
        {"26", {{"ASSUNTO", QVariant()}},
         {"M.CON.0007|Campo Assunto não informado para o Contrato 26/2020"}},
        // all filled: no row
        {"27", {}, {}},
        // a dispensation with its inciso and a process number of blanks: the process number is checked
        // only in a procurement that is not direct
        {"28", {{"MODALI", "DISPENSA"}, {"INCISO", "4"}, {"PROCLIC", "      /  "}}, {}},
        // "OUTRO" before "DISPENSA" makes modality 99, which is not direct: its inciso stored empty leaves
        // its legal basis blank, and that is checked only in a direct procurement
        {"29", {{"MODALI", "OUTRO - DISPENSA"}, {"INCISO", ""}}, {}},
    };
    int pk = 0;
    QStringList esperadas;
    for (const auto &c : casos) {
        ++pk;
        QVariantMap colunas = c.colunas;
        colunas.insert(QStringLiteral("CONTRATONUM"), QLatin1String(c.numero));
        Contrato(pk, QStringLiteral("C%1").arg(pk), colunas);
        // every contract writes its record "10" alone, so the k-th is line k
        for (const QString &l : c.linhas)
            esperadas << l.section(u'|', 0, 0) + QStringLiteral("|E|CON0320.txt|%1|").arg(pk) +
                             l.section(u'|', 1);
    }
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), pk + 1) << l.join(u'\n').toStdString();
    for (int i = 0; i < pk; ++i) {
        EXPECT_TRUE(l[i].startsWith(u"10")) << l[i].left(40).toStdString();
        EXPECT_EQ(l[i].mid(6, 20), N(21 + i, 20));
        EXPECT_EQ(l[i].size(), 939);
    }
    // the contract without unit is written with "00"
    EXPECT_EQ(l[0].mid(2, 4), QStringLiteral("0100"));
    EXPECT_EQ(Log(*g), esperadas);
    // every row's solution
    for (const QString &r : Log(*g, true))
        EXPECT_EQ(r.section(u'|', 5),
                  QStringLiteral("Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 11 - Contratos e informe"));
}

// A work of a contract without its kind of work is told under its own code (2020 keeps M.CON.0008 for
// the contract without year), on the line of the work's record "11", which is still written; the
// problem names the contract by its number and the work row's contract year.
TEST_F(Mensal2020VerificacoesTest, ConTellsAWorkWithoutItsKindOnTheWorksRecord) {
    Contrato(1, "C1", {{"CONTRATONUM", "13"}, {"TIPOCOOBRA", QVariant()}});
    Obra(7, 45, "01003");
    Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C1"}, {"CODOBRA", 7}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"CON"}));
    const QStringList l = Linhas("CON0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].startsWith(u"10")) << l[0].left(40).toStdString();
    // the kind of work blank is written as zeros
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("11"
                                               "01"
                                               "03") +
                                N(13, 20) +
                                "2020"
                                "1"
                                "00"
                                "0045"))
        << l[1].left(60).toStdString();
    EXPECT_EQ(
        Log(*g, true),
        QStringList({"M.CON.0009|E|CON0320.txt|2|Campo SubAssunto não informado para o Contrato 13/2020|"
                     "Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 11 - Contratos e informe"}));
    EXPECT_EQ(DescricoesESolucoes(*g, QStringLiteral("CON0320.txt")).value(0).section(u'|', 1, 1),
              QStringLiteral("Campo \"SubAssunto\" Inválido"));
}

// ---- EXT: a sheet without unit is told once whether or not it moved; a movement whose sheet lacks its
// court type, subtype or split is told on its record "10", which is still written

TEST_F(Mensal2020VerificacoesTest, ExtTellsASheetWithoutUnitAndAMovementWithoutCourtTypesOnItsRecord) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    FichaExtra(5);
    // sheet 700 moves in March with no type, no subtype and a split of blanks
    Exec("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = '  ' WHERE EXTRA = 700");
    // 701 has no unit and never moves; 702 neither, but it carries commitments over: no row
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, BALCO, DESCRICAO) VALUES "
         "(1, 701, 1, 701, NULL, '218810', 'CAUCAO')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, BALCO, DESCRICAO) VALUES "
         "(1, 702, 1, 702, NULL, '321100', 'RESTOS')");
    ContaBancaria(20, "20", 2020);
    DetalheContaBancaria(201, 20, "20", 1, "55555");
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 1},
            {"FICHA", 5},
            {"DTLAN", QDate(2020, 3, 10)},
            {"CONTA", "20"},
            {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 201}},
           {}, {{"VAREC", "50"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    QStringList tipos;
    for (const QString &r : Linhas("EXT0320.txt"))
        tipos << r.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "12", "99"}));
    EXPECT_EQ(Log(*g), QStringList({"M.EXT.0001|E|EXT0320.txt|1|Campo \"Código da Unidade\" não pode ser vazio",
                                    "M.EXT.0002|E|EXT0320.txt|1|Campo \"Tipo de Lançamento\" não pode ser vazio",
                                    "M.EXT.0003|E|EXT0320.txt|1|Campo \"SubTipo\" não pode ser vazio",
                                    "M.EXT.0004|E|EXT0320.txt|1|Campo \"Desdobro do SubTipo\" não pode ser "
                                    "vazio",
                                    // the detail's source 1.869.000 joined as stored is cut to six digits
                                    "TAM.EXT|E|EXT0320.txt|3|Arquivo EXT0320.txt, linha 3, campo \"fonte\" "
                                    "(posição 46) (tipo N, tamanho 6): o valor \"1869000\" não cabe no campo e foi "
                                    "gravado como \"186900\"."}));
    const QString configuracoes = QStringLiteral(
        "Entre no Devuve Vezudiv ARO > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
    EXPECT_EQ(DescricoesESolucoes(*g, QStringLiteral("EXT0320.txt")),
              QStringList({"M.EXT.0001|Campo Código da Unidade Inválido|Entre no Vazadu Zorodi > Menu Despesa > "
                           "5 - Fichas da Despesa > 3 - Ficha Extra e informe para a Ficha Extra 701",
                           "M.EXT.0002|Campo Tipo de Lançamento Inválido|" + configuracoes,
                           "M.EXT.0003|Campo SubTipo Inválido|" + configuracoes,
                           "M.EXT.0004|Campo Desdobro do SubTipo Inválido|" + configuracoes,
                           "TAM.EXT|Valor maior que o tamanho do campo|Corrija o valor no cadastro de origem e "
                           "gere o arquivo novamente. Se o valor estiver correto, contate o suporte."}));
}

// Sheet 700, without court type, subtype or split, moves twice in March (entries 1 and 2): each movement
// is a record "10" of its own and is told on its own line, three rows each (and the cut of its detail's
// source 1.869.000, joined as stored, on the line of its "12").
TEST_F(Mensal2020VerificacoesTest, ExtTellsASheetWithoutCourtTypesOnEveryMovementsRecord) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    FichaExtra(5);
    Exec("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = NULL WHERE EXTRA = 700");
    ContaBancaria(20, "20", 2020);
    DetalheContaBancaria(201, 20, "20", 1, "55555");
    for (const int nlanc : {1, 2})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 5},
                {"DTLAN", QDate(2020, 3, 9 + nlanc)},
                {"CONTA", "20"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 201}},
               {}, {{"VAREC", "50"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    QStringList tipos;
    for (const QString &r : Linhas("EXT0320.txt"))
        tipos << r.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "12", "10", "11", "12", "99"}));
    QStringList linhas;
    for (const QString &r : Log(*g))
        linhas << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(linhas, QStringList({"M.EXT.0002|1", "M.EXT.0003|1", "M.EXT.0004|1", "TAM.EXT|3", "M.EXT.0002|4",
                                   "M.EXT.0003|4", "M.EXT.0004|4", "TAM.EXT|6"}));
}

// ---- LNC: a creditor's name gives no digit to the detail block of a type "12", but a missing one is
// still told as an incomplete detail (its own code), on the line of its record "11"

TEST_F(Mensal2020VerificacoesTest, LncTellsATypeTwelveWithoutCreditorNameAndWritesItsDigitsAlone) {
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "622130100"}, {"TITCO", "EMPENHADO"}, {"TIPO", "A"}});
    // entry 10: commitment 45 of creditor 1, whose name is in the register; entry 11: creditor 9, who is
    // not
    for (const auto &[pk, seq, credor] : {std::tuple{11, 10, 1}, std::tuple{12, 11, 9}})
        Insere("CONDIA_TCE",
               {{"DB", 1},
                {"PK_CONDIA_TCE", pk},
                {"UG", 1},
                {"SEQ_SAGRES", seq},
                {"IE", 0},
                {"DATAE", QDate(2020, 3, 5)},
                {"BALCO", "622130100"},
                {"EVTCE", "12"},
                {"DISCRI", QStringLiteral("LANCAMENTO %1").arg(seq)},
                {"UO", "2"},
                {"CDPROGRAMA", "0012"},
                {"CDFUNCAO", "04"},
                {"CDSUBFUNCAO", "122"},
                {"CDPROJATIV", "2001"},
                {"CDCATEC", "31901100"},
                {"NDOC", "45"},
                {"DATA_XML", QDate(2020, 3, 5)},
                {"CODIF", credor}},
               {}, {{"DEBIT", "100"}, {"CREDI", "0"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    // organ, 21 zeros, program, unit, function, subfunction, action, element, commitment, date: 60 digits
    const QString digitos = QStringLiteral("01") + Zeros(21) + "0012" + "02" + "04" + "122" + "2001" +
                            "31901100" + "000045" + "05032020";
    QStringList blocos;
    for (const QString &l : Linhas("LNC0320.txt")) {
        EXPECT_EQ(l.size(), 1042);
        if (l.startsWith(u"11"))
            blocos << l.mid(65, 2) + u'|' + l.mid(67, 150);
    }
    EXPECT_EQ(blocos, QStringList({"12|" + Zeros(90) + digitos, "12|" + Zeros(90) + digitos}));
    EXPECT_EQ(Log(*g), QStringList({"M.LNC.0012|E|LNC0320.txt|4|Detalhamento Contábil (12) Incompleto"}));
    EXPECT_EQ(DescricoesESolucoes(*g, QStringLiteral("LNC0320.txt")),
              QStringList({"M.LNC.0012|Detalhamento Contábil|Verifique os eventos contábeis para o lançamento "
                           "11"}));
}

// A creditor's name gives the detail block of a type "12" the digits it holds, at the end of the block:
// its letters, ordinal sign, dash and blanks give none.
TEST_F(Mensal2020VerificacoesTest, LncPutsTheDigitsOfTheCreditorsNameAtTheEndOfATypeTwelveBlock) {
    Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "622130100"}, {"TITCO", "EMPENHADO"}, {"TIPO", "A"}});
    // the register's whole 50 characters, ending with "07"
    const QString nome = QString::fromUtf8("POSTO 2ª IRMÃOS – FILIAL") + QString(24, u' ') + "07";
    ASSERT_EQ(nome.size(), 50);
    Exec(QStringLiteral("UPDATE DESFOR SET NOME = '%1' WHERE CODIF = 1").arg(nome));
    Insere("CONDIA_TCE",
           {{"DB", 1},
            {"PK_CONDIA_TCE", 11},
            {"UG", 1},
            {"SEQ_SAGRES", 10},
            {"IE", 0},
            {"DATAE", QDate(2020, 3, 5)},
            {"BALCO", "622130100"},
            {"EVTCE", "12"},
            {"DISCRI", QStringLiteral("LANCAMENTO 10")},
            {"UO", "2"},
            {"CDPROGRAMA", "0012"},
            {"CDFUNCAO", "04"},
            {"CDSUBFUNCAO", "122"},
            {"CDPROJATIV", "2001"},
            {"CDCATEC", "31901100"},
            {"NDOC", "45"},
            {"DATA_XML", QDate(2020, 3, 5)},
            {"CODIF", 1}},
           {}, {{"DEBIT", "100"}, {"CREDI", "0"}});
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}));
    const QString digitos = QStringLiteral("01") + Zeros(21) + "0012" + "02" + "04" + "122" + "2001" +
                            "31901100" + "000045" + "05032020" + "207";
    QStringList blocos;
    for (const QString &l : Linhas("LNC0320.txt"))
        if (l.startsWith(u"11"))
            blocos << l.mid(65, 2) + u'|' + l.mid(67, 150);
    EXPECT_EQ(blocos, QStringList({"12|" + Zeros(87) + digitos}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

} // namespace
