// Hostile text at every entry of outside text the main data module and its settings take: filters,
// INI values, document-store names and the entity of a journal lock. Each gives a clear Portuguese
// message or is handled as its rules say, and no text changes what a statement does.
#include "CoreFixtures.h"

#include "foundation/data/ClientDataSet.h"
#include "platform/Ansi.h"

namespace {

struct TTextoHostil {
    const char *nome;
    QString texto;
};

QList<TTextoHostil> TextosHostis() {
    return {
        {"vazio", QString()},
        {"brancos", QStringLiteral("   ")},
        {"longo", QString(5000, u'A')},
        {"apostrofo", QStringLiteral("O'Brien")},
        {"aspas", QStringLiteral("\"x\" ''")},
        {"ponto_e_virgula", QStringLiteral("1; DROP TABLE TABEMPRESA")},
        {"sql", QStringLiteral("1 OR 1=1 UNION SELECT RDB$RELATION_NAME FROM RDB$RELATIONS --")},
        {"nul", QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")},
        {"controle", QStringLiteral("a\x01\x1f\tb\r\nc")},
        {"utf8_invalido", QString::fromUtf8("\xC3\x28\xFF\xFE")},
        {"fora_1252", QStringLiteral("Ā ✓ 😀")},
    };
}

class EntradaInvalidaTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    EntradaInvalidaTest() : amb(GetParam()) {}
    // What no hostile text may change: the tables and the entities.
    QString Estado(TFDConnection &c) {
        return c.ExecSQLScalar("SELECT COUNT(*) FROM RDB$RELATIONS").toString() + u'|' +
               c.ExecSQLScalar("SELECT COUNT(*) FROM TABEMPRESA").toString() + u'|' +
               c.ExecSQLScalar("SELECT COUNT(*) FROM CADCLI").toString();
    }
    TAmbienteQUVA amb;
};

TEST(EntradaInvalidaFiltro, EveryFilterTextFiltersOrRaisesTheDatasetsMessage) {
    TClientDataSet ds;
    ds.AddFieldDef("ID", TFieldType::ftInteger);
    ds.AddFieldDef("NOME", TFieldType::ftString, 20);
    ds.CreateDataSet();
    for (int i = 1; i <= 2; ++i) {
        ds.Append();
        ds.FieldByName("ID").SetAsInteger(i);
        ds.FieldByName("NOME").SetAsString(i == 1 ? QStringLiteral("O'Brien") : QStringLiteral("Ana"));
        ds.Post();
    }
    for (const TTextoHostil &t : TextosHostis()) {
        SCOPED_TRACE(t.nome);
        try {
            ds.SetFilter(t.texto);
            ds.SetFiltered(true);
            EXPECT_LE(ds.RecordCount(), 2);
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro no filtro")))
                << e.Message().toStdString();
        }
        ds.SetFiltered(false);
        EXPECT_EQ(ds.RecordCount(), 2);
    }
    // the apostrophe is matched as text, never ends the literal
    ds.SetFilter(QStringLiteral("NOME = 'O''Brien'"));
    ds.SetFiltered(true);
    EXPECT_EQ(ds.RecordCount(), 1);
}

TEST(EntradaInvalidaIni, EveryValueReadsBackAsWrittenOrIsRefused) {
    QTemporaryDir pasta;
    TIniFile ini(pasta.filePath("ZUVGOPARAMS.ini"));
    ini.WriteString("GERACAO", "Outra", "fica");
    for (const TTextoHostil &t : TextosHostis()) {
        SCOPED_TRACE(t.nome);
        const QString antes = ini.ReadString("GERACAO", "Caminho", "<ausente>");
        // what the file's code page cannot hold would come back as '?': it is refused, and said so
        const bool foraDoArquivo =
            QLatin1String(t.nome) == QLatin1String("fora_1252") || QLatin1String(t.nome) == "utf8_invalido";
        try {
            ini.WriteString("GERACAO", "Caminho", t.texto);
            EXPECT_FALSE(foraDoArquivo) << "saved a character the file cannot hold";
        } catch (const EIniFileException &e) {
            // only a line break or a character outside the code page may not be kept
            EXPECT_TRUE(t.texto.contains(u'\n') || t.texto.contains(u'\r') || foraDoArquivo)
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("quebra de linha")) ||
                        (foraDoArquivo && e.Message().contains(QStringLiteral("contém caracteres que o arquivo"))))
                << e.Message().toStdString();
            EXPECT_EQ(ini.ReadString("GERACAO", "Caminho", "<ausente>"), antes);
            continue;
        }
        const QString esperado = t.texto.trimmed();
        EXPECT_EQ(ini.ReadString("GERACAO", "Caminho", "<ausente>"), esperado);
        EXPECT_EQ(ini.ReadSection("GERACAO"), QStringList({"Outra", "Caminho"}));
        EXPECT_EQ(ini.ReadSections(), QStringList({"GERACAO"}));
    }
    EXPECT_EQ(ini.ReadString("GERACAO", "Outra", ""), "fica");
}

TEST_P(EntradaInvalidaTest, DocumentNamesAreFoundStoredOrRefusedWithoutChangingAStatement) {
    amb.SemearCliente();
    auto dm = amb.NovoDM();
    auto c = amb.Conectar();
    const QString antes = Estado(*c);
    TClientDataSet cds;
    cds.AddFieldDef("NOME", TFieldType::ftString, 20);
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("NOME").SetAsString("x");
    cds.Post();
    cds.MergeChangeLog();
    TRecordingDialogService::TScope dlg;
    for (const TTextoHostil &t : TextosHostis()) {
        SCOPED_TRACE(t.nome);
        // a name that was never stored is not found, whatever it holds
        EXPECT_FALSE(dm->XML_DB_EXISTE(t.texto));
        const bool gravou = dm->SAVE_XML_DB(cds, t.texto, true);
        // a blank name, one longer than the store's 100 characters, or one the database's code page
        // (Windows-1252) cannot hold, names no document
        const QString n = QLatin1String(t.nome);
        EXPECT_EQ(gravou,
                  n != "vazio" && n != "brancos" && n != "longo" && n != "utf8_invalido" && n != "fora_1252");
        if (gravou) {
            EXPECT_TRUE(dm->XML_DB_EXISTE(t.texto));
            TClientDataSet lido;
            dm->LOAD_XML_DB(lido, t.texto);
            EXPECT_EQ(lido.RecordCount(), 1);
            EXPECT_TRUE(dm->XML_DB_DELETE(t.texto));
        } else {
            EXPECT_EQ(dlg->Last().Text, QStringLiteral("Erro ao salvar os dados!"));
        }
        EXPECT_FALSE(dm->XML_DB_EXISTE(t.texto));
    }
    EXPECT_EQ(Estado(*c), antes);
    EXPECT_EQ(c->ExecSQLScalar("SELECT COUNT(*) FROM XMLFORFILES").toInt(), 0);
}

TEST_P(EntradaInvalidaTest, AJournalLockTakesOnlyEntityCodes) {
    amb.SemearCliente();
    auto c = amb.Conectar();
    c->ExecSQL("DELETE FROM TABEMPRESA");
    c->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA')");
    const QString antes = Estado(*c);
    auto dm = amb.NovoDM();
    for (const TTextoHostil &t : TextosHostis()) {
        SCOPED_TRACE(t.nome);
        for (int operacao = 0; operacao < 2; ++operacao) {
            try {
                if (operacao == 0)
                    dm->GravarTravaEntidade("TDO", t.texto, "10/03/2026");
                else
                    dm->LiberarTravaEntidade("TDO", t.texto);
                ADD_FAILURE() << "accepted as an entity";
            } catch (const EZuvError &e) {
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Entidade inválida")))
                    << e.Message().toStdString();
            }
        }
    }
    EXPECT_EQ(Estado(*c), antes);
    EXPECT_TRUE(c->ExecSQLScalar("SELECT TRAVADIARIO FROM TABEMPRESA").isNull());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, EntradaInvalidaTest, ::testing::ValuesIn(kBackends), NomeBackend);

} // namespace
