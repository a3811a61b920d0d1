// The 2020 run with test writers that record their calls: every file of the type in the fixed order
// whatever list is passed, the PFR question under a debugger, the entry checks and stops with their
// texts before any file, the archive names, the packing question only when packing was asked, and a
// cancel inside the fifth monthly file.
#include "generation/year2020/Fixture2020.h"

#include "foundation/core/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Escritores walks these four types to replace the writers, so a type left out here would keep the
// generator's own writers in the run tests.
const QStringList kTipos = {TiposGeracao::LOA, TiposGeracao::Mensal, TiposGeracao::Folha,
                            TiposGeracao::Balanco};

class Execucao2020Test : public Teste2020Base {
protected:
    // Test writers over every file of every type: each writes "<code><month>.txt" with one record and a
    // trailer (record width 16); `chamados` gathers the codes called. `erros` logs one error in the file
    // of that code; `antesDaLinha` runs before the record of each file.
    void Escritores(TDmArqs_2020 &g, QStringList &chamados, const QString &comErro = QString(),
                    std::function<void(const QString &)> antesDaLinha = {}) {
        // The writers are stored inside the generator they write through, so they hold a plain
        // pointer to it. `chamados` is held by reference and has to live until Gera_arquivos
        // returns; the other captures are copies, because the loop variables and arguments are
        // gone by the time a writer runs.
        TDmArqs_2020 *p = &g;
        for (const QString &tipo : kTipos)
            for (const QString &c : g.Perfil().OrdemSemLista(tipo)) {
                auto escreve = [p, &chamados, c, comErro, antesDaLinha](const QString &mes) {
                    // The code is noted before the file is opened, so a file cancelled halfway
                    // still counts as called. The cancel test relies on this when it expects REC
                    // as the fifth entry.
                    chamados << c;
                    p->AbreArquivo(c + mes + QStringLiteral(".txt"));
                    // An empty std::function throws when called, and callers that pass no hook
                    // leave it empty.
                    if (antesDaLinha)
                        antesDaLinha(c);
                    // The error is logged while the file is open, and the writer then goes on to
                    // its record and trailer. A file with an error is therefore still complete and
                    // can be packed.
                    if (c == comErro)
                        p->GravaLog("T.0001", "Teste", "E", p->Arq, "Erro de teste", "Nenhuma", p->Seq);
                    // The widths 2 + 8 + 6 give the 16 characters of a record. The trailer has the
                    // same shape, 99, eight blanks and 000002, which the cancel test compares byte
                    // by byte.
                    p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("S", c, 8) +
                                  p->FormataCampo("N", QString::number(p->Seq), 6));
                    p->FechaArquivo(8);
                };
                // The same function goes under both registrations, so the recorded calls are the
                // same whichever of the two a run looks up.
                g.RegistraEscritor(tipo, c, escreve);
                g.RegistraEscritorSemLista(tipo, c, escreve);
            }
    }
    // Lists plain files only: subfolders and hidden files are left out, which is why the cancel
    // test makes its own listing with QDir::Hidden when it looks for leftovers.
    QStringList Arquivos() const {
        QStringList l = QDir(Pasta()).entryList(QDir::Files);
        l.sort();
        return l;
    }
};

TEST(Perfil2020Execucao, TakesNoFileListNorTheAccountingFlagAndPacksOnlyWhenAsked) {
    const TPerfilGeracao p = TDmArqs_2020::Perfil2020();
    // With this false a list handed to Gera_arquivos has no effect; the next test passes one that
    // names a single file and still expects the full order.
    EXPECT_FALSE(p.AceitaListaArquivos);
    EXPECT_FALSE(p.AceitaIgnorarMovContabil);
    // False here goes with a run with errors that asks about packing even when none was requested.
    // ARunWithErrorsAsksAboutPackingAndAYesPacksOnlyWhenPackingWasAsked shows it: with zipar false
    // the question comes, and a Yes packs nothing.
    EXPECT_FALSE(p.PerguntaCompactarSoComPedido);
    EXPECT_TRUE(p.AcoesPlanoAnteriores);
    EXPECT_TRUE(p.VerificaDeducoesFundeb);
    // These are the three empty .doc files checked after the planning run. They also explain why
    // the LOA archive holds 14 entries while the LOA order has 11 codes.
    EXPECT_TRUE(p.DocumentosLOA);
    EXPECT_EQ(p.MensagemInconsistencias, "Existem inconsistências a serem corrigidas!!!");
    // the exercise it is built on keeps its own
    const TPerfilGeracao q = TDmArqs_2022::Perfil2022();
    EXPECT_TRUE(q.AceitaListaArquivos);
    EXPECT_TRUE(q.AceitaIgnorarMovContabil);
}

TEST_F(Execucao2020Test, WritesEveryFileOfTheTypeInItsOrderWhateverListIsPassed) {
    const QStringList loa = {"IDE", "ORGAO", "UOC", "ISI", "LPP", "PRO", "AMP", "LDO", "LOC", "REC", "DSP"};
    const QStringList mensal = {"IDE", "ORGAO", "ISI", "UOC", "REC", "ARE", "AOC", "COB", "EMP", "ANL",
                                "EOC", "LQD",   "ALQ", "EXT", "AEX", "OPS", "AOP", "CON", "RSP", "CTB",
                                "TRB", "CVC",   "ECL", "DMR", "TFR", "DCL", "DIC", "PAR", "DFR", "AAL",
                                "PCT", "LNC",   "ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"};
    const QStringList balanco = {"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP",
                                 "APC", "PFR",   "PFD", "PPD", "REP", "COM", "BLP", "DDA", "BAC"};
    struct TCaso {
        QString tipo;
        QStringList ordem;
        int total;
    };
    const TCaso casos[] = {{TiposGeracao::LOA, loa, 11},
                           {TiposGeracao::Mensal, mensal, 40},
                           {TiposGeracao::Folha, {"EFP"}, 1},
                           {TiposGeracao::Balanco, balanco, 18}};
    // Four types by two lists make eight runs. The second list names only ISI, so a run that
    // obeyed it would call at most one writer, where MENSAL has to call 40.
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.tipo.toStdString());
        for (const auto &lista :
             {std::optional<QStringList>(), std::optional<QStringList>(QStringList{"ISI - ARQUIVO"})}) {
            // The dialog and progress recorders belong to the fixture and outlive each generator.
            // Without clearing them, the exact comparison of texts would also see the success
            // message of the run before.
            dialogos->Clear();
            progresso.Chamadas.clear();
            TDmArqs_2020 g(Contexto2020());
            QStringList chamados;
            Escritores(g, chamados);
            // the flag to leave the accounting movement out is not taken either
            EXPECT_TRUE(g.Gera_arquivos(c.tipo, "1", Pasta(), "03 - MARÇO", false, true, lista));
            EXPECT_EQ(chamados, c.ordem);
            // For LOA the announced total is 11: it counts the files with writers and not the
            // three placeholders.
            EXPECT_TRUE(progresso.Chamadas.contains(QStringLiteral("DefinirTotalArquivos(%1)").arg(c.total)));
            EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
        }
    }
    // the planning run ends with its three placeholders, empty
    for (const char *doc : {"PPA520820.doc", "LDO520820.doc", "LOA520820.doc"}) {
        // Existence has to be checked first and fatally, because QFileInfo::size also gives 0 for
        // a file that is not there, and the size check alone would pass.
        ASSERT_TRUE(QFileInfo::exists(Pasta() + doc)) << doc;
        EXPECT_EQ(QFileInfo(Pasta() + doc).size(), 0) << doc;
    }
}

TEST_F(Execucao2020Test, UnderADebuggerTheBalanceAsksAboutPFRAndNoLeavesItOut) {
    struct TCaso {
        const char *nome;
        bool depuracao;
        int resposta;
        bool pergunta, pfr;
    };
    // The first case also queues a No although no question is expected. If the run asked anyway,
    // that No would drop PFR and give 17 calls instead of 18.
    const TCaso casos[] = {{"sem depurador", false, mrNo, false, true},
                           {"depurador, Não", true, mrNo, true, false},
                           {"depurador, Sim", true, mrYes, true, true}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos->Clear();
        TContextoGeracao ctx = Contexto2020();
        ctx.EmDepuracao = c.depuracao;
        TDmArqs_2020 g(ctx);
        QStringList chamados;
        Escritores(g, chamados);
        // The answer must be queued before the run, because the question comes up inside
        // Gera_arquivos and is answered there.
        dialogos->QueueAnswer(c.resposta);
        EXPECT_TRUE(g.Gera_arquivos("BALANÇO", "1", Pasta(), "12 - DEZEMBRO", false, false, std::nullopt));
        EXPECT_EQ(chamados.contains("PFR"), c.pfr);
        EXPECT_EQ(chamados.size(), c.pfr ? 18 : 17);
        ASSERT_GE(dialogos->Count(), 1);
        // Only the first dialog matters: under a debugger it is the PFR question, and without one
        // it is another message, so the comparison gives false. The count check above keeps
        // first() off an empty list.
        const auto primeira = dialogos->Registros().first();
        EXPECT_EQ(primeira.Text == "Deseja gerar o PFR?", c.pergunta);
        if (c.pergunta) {
            EXPECT_EQ(primeira.Kind, TMsgDlgType::mtConfirmation);
            EXPECT_EQ(primeira.Buttons, mbYesNo);
            EXPECT_EQ(primeira.DefaultButton, mbNo);
        }
    }
    // the wait window of the balance run
    EXPECT_TRUE(
        aguardes.Textos.contains("Aguarde...\rEstamos gerando os arquivos e isso pode demorar um pouco."));
}

TEST_F(Execucao2020Test, EntryChecksLogTheirRowsAndStopTheRunBeforeAnyFile) {
    struct TCaso {
        const char *nome;
        QStringList sql;
        const char *codigo, *descricao, *problema;
    };
    const TCaso casos[] = {
        {"entidade sem código, com orçamento, não escolhida",
         {"INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', NULL, 2)",
          "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA) VALUES (95, 1, 95, 5, 'N')"},
         "I.0001",
         "Código do ZUV Inválido",
         "Código do ZUV não informado para a Unidade Gestora 5-CAMARA"},
        {"entidade sem tipo",
         {"INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 6, 'FUNDO', 6, NULL)",
          "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA) VALUES (96, 1, 96, 6, 'N')"},
         "I.0002",
         "Tipo do Orgão Inválido",
         "Tipo do Orgão (tabela ZUV) não informado para a Unidade Gestora 6-FUNDO"},
        // a unit reached only through its plan action, matched by power, organ and unit
        {"unidade de ação do plano sem código",
         {"INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
          "VALUES (97, 1, '02', '002', '07', '0200207', 'OBRAS', NULL)",
          "INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC) VALUES (1, 1, '02', "
          "'002', '07', 'NV')"},
         "I.0003",
         "Código do ZUV Inválido",
         "Código do ZUV não informado para a Unidade Executora 0200207-OBRAS"},
        {"deduções sem código do tribunal (uma linha para várias)",
         {"INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES (1, 1, '1', '2', NULL)",
          "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES (1, 2, '1', '2', ' ')"},
         "I.0004",
         "Deduções do Fundeb",
         "Existem Códigos de Receita do Fundeb a Correlacionar"},
    };
    // Each case adds its rows to the fixture's data, expects exactly one log row and then deletes
    // what it added. Rows left behind would log again in the next case and break the count of one.
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString &s : c.sql)
            Exec(s);
        dialogos->Clear();
        progresso.Chamadas.clear();
        TDmArqs_2020 g(Contexto2020());
        QStringList chamados;
        Escritores(g, chamados);
        // The run is asked for entity 1 only, yet the first two cases fail on entities 5 and 6.
        // Having a budget row in DESDIS is enough to bring an entity into the entry checks, chosen
        // or not.
        EXPECT_FALSE(g.Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt));
        EXPECT_TRUE(chamados.isEmpty());
        // Packing was asked for, so an empty folder rules out an archive and the planning
        // placeholders as well as the data files.
        EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(",").toStdString();
        ASSERT_EQ(g.CdsLog->RecordCount(), 1);
        g.CdsLog->First();
        EXPECT_EQ(g.CdsLog->FieldByName("erro").AsString(), QLatin1String(c.codigo));
        // Descriptions and problems carry accents and must be read as UTF-8; the code above is
        // plain ASCII, so Latin-1 does for it.
        EXPECT_EQ(g.CdsLog->FieldByName("descricao").AsString(), QString::fromUtf8(c.descricao));
        EXPECT_EQ(g.CdsLog->FieldByName("tipo").AsString(), "I");
        EXPECT_EQ(g.CdsLog->FieldByName("Arquivo").AsString(), "");
        EXPECT_EQ(g.CdsLog->FieldByName("linha").AsInteger(), 0);
        EXPECT_EQ(g.CdsLog->FieldByName("problema").AsString(), QString::fromUtf8(c.problema));
        EXPECT_EQ(g.CdsLog->FieldByName("solucao").AsString(), "Clique no botão Configurações e informe");
        EXPECT_EQ(Textos(), QStringList({"Existem inconsistências a serem corrigidas!!!"}));
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_TRUE(progresso.Chamadas.contains("MostrarLogErros"));
        // undone for the next case
        Exec("DELETE FROM DESDIS WHERE PK_DESDIS >= 95");
        // Entities 5 and 6 are removed together whichever case ran; deleting a row that is not
        // there does nothing, so one clean-up serves all four cases.
        Exec("DELETE FROM TABEMPRESA WHERE EMPRESA IN (5, 6)");
        Exec("DELETE FROM TABUNIDADE WHERE PK_TABUNIDADE = 97");
        Exec("DELETE FROM PPA_ACOES");
        Exec("DELETE FROM RECORC_DEDUCOES");
    }
}

TEST_F(Execucao2020Test, StopsWithTheirMessagesBeforeAnyFile) {
    // entity 5 has no court code, 6 no type; neither has budget rows, so the entry checks pass
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', NULL, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 6, 'INSTITUTO', 6, NULL)");
    // Entity 8 is a second one without a code, so the first case can show that the message gathers
    // all the offenders: of \"1, 5, 8\" it names 5 and 8 and leaves out 1.
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 8, 'CONSORCIO', NULL, 3)");
    struct TCaso {
        const char *nome, *tipo, *ug, *sql;
        QString mensagem;
    };
    // The rows the last case deletes from CONDIA_TCE are not put back, so a balance case added
    // after it would start without its finalization entries. The sequence case dates its row
    // 2020-03-10 to fall in the month passed to the run.
    const TCaso casos[] = {
        {"entidades sem código", "MENSAL", "1, 5, 8", nullptr,
         "Código do ZUV para a Unidade Gestora não informado!!!\rClique no botão Configurações e informe "
         "para as seguintes entidades: \r\n\r\n5, 8"},
        {"entidade sem tipo", "FOLHA", "6", nullptr,
         "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!"},
        {"município", "LOA", "1", "UPDATE CADCLI SET COD_MUNIC = '  '",
         "Código do Município não informado!!!\rClique no botão Configurações e informe!!!"},
        // the flag to leave the accounting movement out is passed, and not taken
        {"sequencial contábil", "MENSAL", "1",
         "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 2, 1, 2, "
         "'2020-03-10', NULL)",
         "É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão \"Acerto Seq.Contábil\" e "
         "efetue!!!"},
        {"lançamentos de finalização", "BALANÇO", "1", "DELETE FROM CONDIA_TCE WHERE IE IN (33, 34)",
         "O sistema não encontrou os lançamentos de finalização no Diário/Razão.\rPor gentileza, efetue os "
         "lançamentos de finalização antes de tentar gerar novamente os arquivos de balanço."},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The code is read before the case's SQL runs, since the município case overwrites it with
        // blanks. Read any later, the blanks would be saved and restored, and the cases that
        // follow would stop on the município message.
        const QVariant municipio =
            conn->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 COD_MUNIC FROM CADCLI"));
        // Cases that depend only on the entities inserted above have no statement of their own and
        // carry a null pointer here.
        if (c.sql)
            Exec(QLatin1String(c.sql));
        dialogos->Clear();
        TDmArqs_2020 g(Contexto2020());
        QStringList chamados;
        Escritores(g, chamados);
        // The type goes through UTF-8 because BALANÇO has a non-ASCII letter; the entity list is
        // digits, commas and blanks.
        EXPECT_FALSE(g.Gera_arquivos(QString::fromUtf8(c.tipo), QLatin1String(c.ug), Pasta(), "03 - MARÇO",
                                     true, true, std::nullopt));
        // Exactly one dialog means the run ends at the first stop, with no second check reported
        // and no closing message after it.
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Text, c.mensagem);
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_TRUE(chamados.isEmpty());
        EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(",").toStdString();
        Exec("UPDATE CADCLI SET COD_MUNIC = :M", {{"M", municipio}});
        Exec("DELETE FROM CONDIA_TCE WHERE PK_CONDIA_TCE = 2");
    }
}

TEST_F(Execucao2020Test, PacksIntoTheArchiveOfTypeEntityAndMonth) {
    struct TCaso {
        QString tipo, mes, zip;
        int arquivos;
    };
    // The month part differs by type: MENSAL and FOLHA take the two digits, LOA has 00 although
    // March is passed, and BALANÇO keeps the whole month text. The LOA count is 11 files plus 3
    // placeholders.
    const TCaso casos[] = {{TiposGeracao::Mensal, "03 - MARÇO", "ZUVGO_MENSAL_1_03.zip", 40},
                           {TiposGeracao::LOA, "03 - MARÇO", "ZUVGO_LOA_1_00.zip", 14},
                           {TiposGeracao::Folha, "03 - MARÇO", "ZUVGO_FOLHA_1_03.zip", 1},
                           {TiposGeracao::Balanco, "12 - DEZEMBRO", "ZUVGO_BALANÇO_1_12 - DEZEMBRO.zip", 18}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.tipo.toStdString());
        dialogos->Clear();
        TDmArqs_2020 g(Contexto2020());
        QStringList chamados;
        Escritores(g, chamados);
        EXPECT_TRUE(g.Gera_arquivos(c.tipo, "1", Pasta(), c.mes, true, false, std::nullopt));
        // All cases write into one folder, so by the FOLHA case the 40 monthly files are already
        // there. An archive of exactly one entry shows that packing takes the files of its own run
        // and not the whole folder.
        EXPECT_EQ(EntradasZip(Pasta() + c.zip).size(), c.arquivos);
        EXPECT_TRUE(aguardes.Textos.contains("Aguarde...\rCompactando arquivos"));
    }
}

// With errors the run asks about packing, asked for or not; a Yes packs only when it was.
TEST_F(Execucao2020Test, ARunWithErrorsAsksAboutPackingAndAYesPacksOnlyWhenPackingWasAsked) {
    const QString zip = Pasta() + "ZUVGO_MENSAL_1_03.zip";
    // These bytes are not a valid archive, so finding them unchanged proves the run left the file
    // alone, and reading 40 entries proves it was replaced.
    const QByteArray anterior("an archive of an earlier run");
    struct TCaso {
        const char *nome;
        bool zipar;
        int resposta;
        bool pergunta, compacta;
    };
    const TCaso casos[] = {{"sem compactar, Sim", false, mrYes, true, false},
                           {"compactar, Não", true, mrNo, true, false},
                           {"compactar, Sim", true, mrYes, true, true}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        {
            // The inner block closes the file before the generator starts; otherwise the text
            // could still sit in the buffer and reach the disk after the run.
            QFile f(zip);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(anterior);
        }
        dialogos->Clear();
        dialogos->QueueAnswer(c.resposta);
        TDmArqs_2020 g(Contexto2020());
        QStringList chamados;
        // EMP is the ninth monthly file. Its error does not stop the run: the 31 files after it
        // are written too, and Gera_arquivos still returns true.
        Escritores(g, chamados, "EMP");
        EXPECT_TRUE(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", c.zipar, false, std::nullopt));
        EXPECT_EQ(g.GetQuantidadeErros(), 1);
        if (c.pergunta) {
            ASSERT_EQ(dialogos->Count(), 1);
            EXPECT_EQ(dialogos->Last().Text,
                      "Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?");
            EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
            EXPECT_EQ(dialogos->Last().DefaultButton, mbYes);
        } else {
            EXPECT_EQ(dialogos->Count(), 0) << Textos().join("\n").toStdString();
        }
        // A packed run holds all 40 files, the one with the error included. In the other two cases
        // the earlier archive must survive byte for byte, so declining does not delete it either.
        if (c.compacta)
            EXPECT_EQ(EntradasZip(zip).size(), 40);
        else
            EXPECT_EQ(LeArquivo(zip), anterior);
    }
}

// A first run leaves every monthly file; a second one is cancelled while its fifth file is written.
TEST_F(Execucao2020Test, ACancelInTheFifthMonthlyFileLeavesFourCompleteFilesAndTheFifthAsItWas) {
    {
        TDmArqs_2020 g(Contexto2020());
        QStringList chamados;
        Escritores(g, chamados);
        ASSERT_TRUE(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    }
    // the fifth file as the previous run left it (marked), the first four gone
    const QString quinto = Pasta() + "REC03.txt";
    // The mark is what makes the last check mean something. Each run writes the same bytes, so
    // without it a REC03.txt rewritten by the second run would look just like the one kept from
    // the first.
    const QByteArray anterior = LeArquivo(quinto) + "anterior";
    {
        QFile f(quinto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(anterior);
    }
    const QStringList quatro = {"IDE03.txt", "ORGAO03.txt", "ISI03.txt", "UOC03.txt"};
    // With these four removed, finding them afterwards shows that the second run wrote them before
    // it was cancelled.
    for (const QString &a : quatro)
        QFile::remove(Pasta() + a);
    dialogos->Clear();
    TDmArqs_2020 g(Contexto2020());
    QStringList chamados;
    TDmArqs_2020 *p = &g;
    // The hook fires after REC is opened and before its record is written, so the cancel arrives
    // with a file half done rather than between two files.
    Escritores(g, chamados, QString(), [p](const QString &c) {
        if (c == u"REC")
            p->Cancelar();
    });
    // Packing is asked for here, so the missing archive checked below is due to the cancel and not
    // to the arguments.
    EXPECT_FALSE(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, false, std::nullopt));
    // REC is the last entry: ARE, the sixth in the order, is never started.
    EXPECT_EQ(chamados, QStringList({"IDE", "ORGAO", "ISI", "UOC", "REC"}));
    for (const QString &a : quatro) {
        // a record and its trailer, each 16 characters and CR LF
        const QByteArray b = LeArquivo(Pasta() + a);
        EXPECT_EQ(b.size(), 36) << a.toStdString();
        // The 000002 counts the trailer itself as the second line, after the one record, so a file
        // cut short would not end this way.
        EXPECT_TRUE(b.endsWith("99        000002\r\n")) << a.toStdString();
    }
    // The old content, mark included, has to be intact even though the writer had already opened
    // the file under this name.
    EXPECT_EQ(LeArquivo(quinto), anterior);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "ZUVGO_MENSAL_1_03.zip"));
    // A cancelled run ends silently: neither the success text nor the packing question appears.
    EXPECT_EQ(dialogos->Count(), 0) << Textos().join("\n").toStdString();
    // QDir::Hidden is added so that a partial file is found even if it is hidden.
    for (const QString &a : QDir(Pasta()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(a.endsWith(".parcial")) << a.toStdString();
}

} // namespace
