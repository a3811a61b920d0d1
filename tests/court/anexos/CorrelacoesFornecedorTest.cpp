// The court codes chosen from the lists and saved; the supplier search's name rule, documents and
// entity; the fixed lookups of the order search.
#include "AnexosFixture.h"
#include "court/anexos/Correlacoes.h"
#include "court/anexos/PesqFornecedor.h"

namespace {

using CorrelacoesTest = AnexosTest;

TEST_F(CorrelacoesTest, PickingTheFourthUnitStoresFour) {
    TdmCorrelacionaUniMedida dm(Contexto());
    EXPECT_EQ(TdmCorrelacionaUniMedida::Unidades().size(), 16);
    EXPECT_EQ(TdmCorrelacionaUniMedida::Unidades()[3], "4 - kilometro");
    dm.formShow();
    ASSERT_TRUE(dm.cdsUniMedida.Locate("SIGLA", "KM"));
    dm.selecionarCodZUV(3);
    dm.salvar();
    EXPECT_EQ(Valor("SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'KM'").toString(), "4");
    EXPECT_TRUE(Valor("SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'UN'").isNull());
    EXPECT_EQ(Textos(), QStringList{"Registros salvos com sucesso!"});
    // Nothing changed: the same text.
    dm.salvar();
    EXPECT_EQ(dialogos->Last().Text, "Registros salvos com sucesso!");
}

TEST_F(CorrelacoesTest, PickingDocumentType34StoresIt) {
    TdmTiposDocumento dm(Contexto());
    ASSERT_EQ(TdmTiposDocumento::TiposDocumento().size(), 35);
    EXPECT_EQ(TdmTiposDocumento::TiposDocumento()[33], QString::fromUtf8("34 - Homologação de Envio"));
    EXPECT_EQ(TdmTiposDocumento::TiposDocumento()[0],
              QString::fromUtf8("01 - Ata única para sessão de abertura, habilitação e julgamento;"));
    dm.formShow();
    ASSERT_TRUE(dm.cdsModelos.Locate("CODIGO", 2));
    dm.selecionarCodZUV(33);
    dm.salvar();
    EXPECT_EQ(Valor("SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 2").toInt(), 34);
    EXPECT_TRUE(Valor("SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 1").isNull());
    EXPECT_EQ(Textos(), QStringList{"Registros salvo com sucesso!"});
}

// A code typed into the document types' grid and not yet posted is posted by the save and stored.
TEST_F(CorrelacoesTest, TheDocumentTypesSavePostsACodeStillBeingTyped) {
    TdmTiposDocumento dm(Contexto());
    dm.formShow();
    ASSERT_TRUE(dm.cdsModelos.Locate("CODIGO", 1));
    dm.cdsModelos.Edit();
    dm.cdsModelos.FieldByName("CODIGO_TCE").SetAsInteger(21);
    dm.salvar();
    EXPECT_EQ(Valor("SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 1").toInt(), 21);
    EXPECT_EQ(Textos(), QStringList{"Registros salvo com sucesso!"});
}

// The last item of the document types, the phase-2 homologation, stores 35.
TEST_F(CorrelacoesTest, PickingThePhaseTwoHomologationStores35) {
    TdmTiposDocumento dm(Contexto());
    ASSERT_EQ(TdmTiposDocumento::TiposDocumento().size(), 35);
    EXPECT_EQ(TdmTiposDocumento::TiposDocumento()[34],
              QString::fromUtf8("35 - Homologação de Envio - Licitação Fase 2"));
    dm.formShow();
    ASSERT_TRUE(dm.cdsModelos.Locate("CODIGO", 1));
    dm.selecionarCodZUV(34);
    dm.salvar();
    EXPECT_EQ(Valor("SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 1").toInt(), 35);
}

TEST_F(CorrelacoesTest, AnEditNotSavedWritesNothingAndIsDroppedOnTheNextShowing) {
    TdmCorrelacionaUniMedida unidades(Contexto());
    unidades.formShow();
    unidades.selecionarCodZUV(0);
    unidades.formShow();
    EXPECT_TRUE(unidades.cdsUniMedida.FieldByName("TCEMT_COD").IsNull());
    TdmTiposDocumento tipos(Contexto());
    tipos.formShow();
    tipos.selecionarCodZUV(20);
    tipos.formClose();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADUNIMEDIDA WHERE TCEMT_COD IS NOT NULL").toInt(), 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM MODELO_RTF WHERE CODIGO_TCE IS NOT NULL").toInt(), 0);
    EXPECT_EQ(dialogos->Count(), 0);
}

using FornecedorTest = AnexosTest;

QStringList Codigos(TFDQuery &q) {
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName("CODIF").AsString();
    r.sort();
    return r;
}

TEST_F(FornecedorTest, SemicolonPartsFindNamesHoldingAllOfThemButNeverHiddenOrOtherEntities) {
    TPesqFornecedor dm(Contexto());
    dm.criterios.Nome = ";CASA;AZUL";
    dm.Pesquisar();
    // 4 is hidden and 5 belongs to another entity database.
    EXPECT_EQ(Codigos(dm.QueryFor), (QStringList{"1", "2"}));
    dm.criterios.Nome = "CASA";
    dm.Pesquisar();
    EXPECT_EQ(Codigos(dm.QueryFor), (QStringList{"1", "3"}));
    dm.criterios.Nome = "casa ; verde";
    dm.Pesquisar();
    EXPECT_EQ(Codigos(dm.QueryFor), QStringList{"3"});
    // A quote is only a character of the pattern.
    dm.criterios.Nome = "CASA' OR 1=1 --";
    dm.Pesquisar();
    EXPECT_TRUE(dm.QueryFor.IsEmpty());
}

// The blanks of the last part are the user's own: "CASA " finds the names that go on after the word,
// not a longer word; a part before a ";" loses its blanks.
TEST_F(FornecedorTest, TheLastPartOfANameKeepsItsBlanks) {
    conn->ExecSQL("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, NOMEFOR) VALUES (1, 806, 6, 'CASARAO', "
                  "'CASARAO DO POVO')");
    TPesqFornecedor dm(Contexto());
    dm.criterios.Nome = "CASA ";
    dm.Pesquisar();
    EXPECT_EQ(Codigos(dm.QueryFor), (QStringList{"1", "3"}));
    dm.criterios.Nome = "CASA ;POVO";
    dm.Pesquisar();
    EXPECT_EQ(Codigos(dm.QueryFor), QStringList{"6"});
}

// Each criterion on its own over the suppliers of the entity file: the document as typed or the
// AUDESP number beginning with its digits, the code, the kinds (contract, agreement as either party,
// CRC), the block states and the bank data contained in any case; rows of another file never count.
TEST_F(FornecedorTest, EachCriterionSelectsItsOwnSuppliers) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
UPDATE DESFOR SET INSMF = '11.222.333/0001-81', BLOQ_OPCAO = 'B', BANCO = '001', AGENC = '12a4', CONTA = 'x-99' WHERE CODIF = 1;
UPDATE DESFOR SET AUDESP_NUMERO = '11222333000181', BLOQ_OPCAO = 'A', BANCO = '104' WHERE CODIF = 2;
UPDATE DESFOR SET INSMF = '529.982.247-25', CONTA = '7799' WHERE CODIF = 3;
UPDATE DESFOR SET BLOQ_OPCAO = 'B', BANCO = '001', INSMF = '11.222.333/0001-81' WHERE CODIF = 4;
UPDATE DESFOR SET BANCO = '001', INSMF = '11.222.333/0001-81' WHERE CODIF = 5;
UPDATE CONTRATOS SET CODIF = 3 WHERE PK_CONTRATOS = 621;
INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CODIF) VALUES (2, 622, '0001/21', 1);
INSERT INTO CADCONV (DB, CODIF, CODIF_CONC) VALUES (1, 2, NULL);
INSERT INTO CADCONV (DB, CODIF, CODIF_CONC) VALUES (1, NULL, 3);
INSERT INTO CADCONV (DB, CODIF, CODIF_CONC) VALUES (2, 1, 1);
INSERT INTO DESFORCRC (DB, CODCRC, CODIF) VALUES (1, 1, 1);
INSERT INTO DESFORCRC (DB, CODCRC, CODIF) VALUES (2, 2, 2);
)"),
                    QStringLiteral("criterios"));
    struct Caso {
        const char *nome;
        TCriteriosFornecedor criterios;
        QStringList esperados;
    };
    auto com = [](auto ajuste) {
        TCriteriosFornecedor c;
        ajuste(c);
        return c;
    };
    const Caso casos[] = {
        {"nothing", {}, {"1", "2", "3"}},
        {"document as typed or AUDESP digits",
         com([](auto &c) { c.CnpjCpf = "11.222.333/0001-81"; }), {"1", "2"}},
        {"CPF", com([](auto &c) { c.CnpjCpf = "529.982.247-25"; }), {"3"}},
        {"code", com([](auto &c) { c.Codigo = " 2 "; }), {"2"}},
        {"with contract", com([](auto &c) { c.Tipo = 1; }), {"3"}},
        {"with agreement", com([](auto &c) { c.Tipo = 2; }), {"2", "3"}},
        {"with CRC", com([](auto &c) { c.Tipo = 3; }), {"1"}},
        {"not blocked", com([](auto &c) { c.Bloqueio = 1; }), {"2", "3"}},
        {"blocked", com([](auto &c) { c.Bloqueio = 2; }), {"1"}},
        {"warning only", com([](auto &c) { c.Bloqueio = 3; }), {"2"}},
        {"bank", com([](auto &c) { c.Banco = "01"; }), {"1"}},
        {"agency in any case", com([](auto &c) { c.Agencia = "2A"; }), {"1"}},
        {"account", com([](auto &c) { c.Conta = "99"; }), {"1", "3"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TPesqFornecedor dm(Contexto());
        dm.criterios = c.criterios;
        dm.Pesquisar();
        EXPECT_EQ(Codigos(dm.QueryFor), c.esperados);
    }
}

// The activities shown are those of the supplier the cursor is on, of the entity file only.
TEST_F(FornecedorTest, TheActivitiesFollowTheCurrentSupplier) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO DESFOR_ATIVIDADES (DB, CODIF, CODATIV) VALUES (1, 1, '10');
INSERT INTO DESFOR_ATIVIDADES (DB, CODIF, CODATIV) VALUES (1, 1, '11');
INSERT INTO DESFOR_ATIVIDADES (DB, CODIF, CODATIV) VALUES (1, 3, '30');
INSERT INTO DESFOR_ATIVIDADES (DB, CODIF, CODATIV) VALUES (2, 3, '99');
)"),
                    QStringLiteral("atividades"));
    TPesqFornecedor dm(Contexto());
    dm.criterios.Nome = "CASA";
    dm.Pesquisar();
    auto atividades = [&] {
        QStringList r;
        auto &a = dm.CdsDesfor_Atividades;
        if (a.Active())
            for (a.First(); !a.Eof(); a.Next())
                r << a.FieldByName("CODATIV").AsString();
        r.sort();
        return r;
    };
    QMap<QString, QStringList> vistas;
    for (dm.QueryFor.First(); !dm.QueryFor.Eof(); dm.QueryFor.Next()) {
        dm.AbrirAtividades();
        vistas.insert(dm.QueryFor.FieldByName("CODIF").AsString(), atividades());
    }
    EXPECT_EQ(vistas, (QMap<QString, QStringList>{{"1", {"10", "11"}}, {"3", {"30"}}}));
}

TEST_F(FornecedorTest, DocumentsAreFormattedAndChecked) {
    struct Caso {
        const char *digitado, *texto;
        bool valido, cnpj;
    };
    for (const Caso &c : {
             Caso{"529.982.247-25", "529.982.247-25", true, false},
             Caso{"52998224724", "529.982.247-24", false, false},
             Caso{"11222333000181", "11.222.333/0001-81", true, true},
             Caso{"11.222.333/0001-82", "11.222.333/0001-82", false, true},
             Caso{"12.abc.345/01de-35", "12.ABC.345/01DE-35", true, true},
             Caso{"12ABC34501DE36", "12.ABC.345/01DE-36", false, true},
         }) {
        SCOPED_TRACE(c.digitado);
        const auto d = TPesqFornecedor::FormataDocumento(QString::fromLatin1(c.digitado));
        EXPECT_EQ(d.Texto, c.texto);
        EXPECT_EQ(d.Valido, c.valido);
        EXPECT_EQ(d.Cnpj, c.cnpj);
        EXPECT_EQ(TPesqFornecedor::DocumentoMarcado(QString::fromLatin1(c.digitado)), !c.valido);
    }
}

// The grid marks a failing CPF of 11 or 12 digits and a failing CNPJ of 14 or more; any other length
// is left as it is.
TEST_F(FornecedorTest, TheGridMarksOnlyTheLengthsOfACpfOrACnpj) {
    const struct {
        const char *valor;
        bool marcado;
    } casos[] = {
        {"123456789012", true},      // 12 digits, no CPF
        {"1234567890", false},       // 10 digits
        {"1234567890123", false},    // 13 digits
        {"123456789012345", true},   // 15 digits, no CNPJ
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(TPesqFornecedor::DocumentoMarcado(QString::fromLatin1(c.valor)), c.marcado);
    }
}

TEST_F(FornecedorTest, TheLookupsReadOnlyTheirFixedTables) {
    TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (1, 1, 10, 'SAUDE BASICA');
INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (1, 2, 11, 'EDUCACAO');
INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (2, 3, 12, 'SAUDE OUTRA');
INSERT INTO DESTINO (DB, PK_DESTINO, COD, DESTI) VALUES (1, 1, 5, 'ALMOXARIFADO');
)"),
                    QStringLiteral("lookups"));
    TPesquisaCodigo centro(Contexto(), TTipoPesquisaCodigo::CentroCusto);
    EXPECT_EQ(centro.Titulo(), QString::fromUtf8("Localiza Centro de Custo por Descrição"));
    centro.Pesquisar({});
    EXPECT_EQ(centro.query1.RecordCount(), 2);
    centro.Pesquisar("BASI");
    ASSERT_EQ(centro.query1.RecordCount(), 1);
    EXPECT_EQ(centro.query1.FieldByName(centro.CampoResultado()).AsString(), "SAUDE BASICA");
    // A description is matched as typed, anywhere in the column, a semicolon being only a character.
    centro.Pesquisar("UCA");
    ASSERT_EQ(centro.query1.RecordCount(), 1);
    EXPECT_EQ(centro.query1.FieldByName("CODIGO").AsInteger(), 11);
    centro.Pesquisar(";SAUDE");
    EXPECT_EQ(centro.query1.RecordCount(), 0);
    // A typed code narrows the rows to that code.
    centro.Pesquisar({}, "11");
    ASSERT_EQ(centro.query1.RecordCount(), 1);
    EXPECT_EQ(centro.query1.FieldByName(centro.CampoResultado()).AsString(), "EDUCACAO");
    TPesquisaCodigo destino(Contexto(), TTipoPesquisaCodigo::Destino);
    destino.Pesquisar("XARI");
    ASSERT_EQ(destino.query1.RecordCount(), 1);
    EXPECT_EQ(destino.query1.FieldByName(destino.CampoResultado()).AsString(), "ALMOXARIFADO");
}

// A description typed as long as the searched column is matched like any other: the row that holds
// it is found, and a longer text finds none.
TEST_F(FornecedorTest, ADescriptionAsLongAsTheColumnIsSearchedLikeAnyOther) {
    const QString descr = QStringLiteral("SECRETARIA MUNICIPAL DE SAUDE - ATENCAO BASICA - UNIDADE DE PRONTO "
                                         "ATENDIMENTO DO BAIRRO SAO JOSE II"); // 100
    ASSERT_EQ(descr.size(), 100);
    conn->ExecSQL(QStringLiteral("INSERT INTO CENTROCUSTO (DB, PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (1, 1, "
                                 "10, '%1')")
                      .arg(descr));
    conn->ExecSQL(QStringLiteral("INSERT INTO DESTINO (DB, PK_DESTINO, COD, DESTI) VALUES (1, 1, 5, '%1')")
                      .arg(descr));
    for (const auto tipo : {TTipoPesquisaCodigo::CentroCusto, TTipoPesquisaCodigo::Destino}) {
        TPesquisaCodigo dm(Contexto(), tipo);
        dm.Pesquisar(descr);
        ASSERT_EQ(dm.query1.RecordCount(), 1);
        EXPECT_EQ(dm.query1.FieldByName(dm.CampoResultado()).AsString(), descr);
        dm.Pesquisar(descr.mid(1));
        EXPECT_EQ(dm.query1.RecordCount(), 1);
        dm.Pesquisar(descr + QStringLiteral(" A"));
        EXPECT_EQ(dm.query1.RecordCount(), 0);
    }
}

} // namespace
