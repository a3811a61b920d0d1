// Record writing through a test writer: file bytes, trailer, listener calls and cancellation points.
#include "generation/support/GeracaoFixture.h"

#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

const QStringList kSoORGAO = {QStringLiteral("ORGAO - ARQUIVO DOS ORGÃOS")};
const char *kSemLinhas = "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA < 0";
const char *kTodas = "SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA";

QByteArray Trailer(int seq) {
    return QByteArray("99") + QByteArray(kLarguraTeste - 8, ' ') +
           QByteArray::number(seq).rightJustified(6, '0') + "\r\n";
}

class RegistroTest : public GeracaoTest {
protected:
    // The file IDE.txt holds exactly `esperado` and its row says it has `linhas` lines.
    void ConfereArquivoIDE(const QByteArray &esperado, int linhas) {
        const QByteArray gravado = LeArquivo(Pasta() + "IDE.txt");
        ASSERT_EQ(gravado.size(), esperado.size());
        EXPECT_TRUE(gravado == esperado)
            << "first difference at byte "
            << std::mismatch(gravado.begin(), gravado.end(), esperado.begin()).first - gravado.begin();
        const QString concluido = QStringLiteral("ConcluirArquivo(%1|").arg(linhas);
        EXPECT_TRUE(std::any_of(progresso.Chamadas.begin(), progresso.Chamadas.end(), [&](const QString &c) {
            return c.startsWith(concluido);
        })) << progresso.Chamadas.filter("ConcluirArquivo").join("\n").toStdString();
    }
    // A run whose one writer writes IDE.txt line by line through `grava` (the lines given to GravaLinha,
    // each with the bytes it must become and its count of lines), then the file checked.
    void GravaEConfereIDE(const std::function<void(const std::function<void(const QString &, const QByteArray &, int)> &)> &grava) {
        auto g = NovoGerador();
        TDmArqsBase *p = g.get();
        QByteArray esperado;
        int linhas = 0;
        g->RegistraEscritor("LOA", "IDE", [&](const QString &) {
            p->AbreArquivo("IDE.txt");
            grava([&](const QString &linha, const QByteArray &bytes, int quantas) {
                p->GravaLinha(linha);
                esperado += bytes + "\r\n";
                linhas += quantas;
            });
            p->FechaArquivo(0);
        });
        g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt);
        ConfereArquivoIDE(esperado, linhas);
    }
};

TEST_F(RegistroTest, AFileWithoutRowsHoldsOnlyItsTrailer) {
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "LOA", "ORGAO", kSemLinhas);
    EXPECT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, kSoORGAO));

    const QByteArray bytes = LeArquivo(Pasta() + "ORGAO00.txt");
    EXPECT_EQ(bytes, Trailer(1));
    EXPECT_EQ(bytes.size(), kLarguraTeste + 2);
    // 981 bytes are 0,958 Kb; the trailer alone shows "Nenhuma Informação".
    const QStringList esperadas = {"LimparArquivos", "IniciarArquivo(ORGAO00.txt)",
                                   "DefinirTotalRegistros(0)", "AvancarRegistro",
                                   "ConcluirArquivo(1|0,958 Kb||3)"};
    ASSERT_GE(progresso.Chamadas.size(), esperadas.size());
    EXPECT_EQ(progresso.Chamadas.mid(0, esperadas.size()), esperadas);
    // Then the three planning placeholders: empty, one line, success icon, no trailer.
    EXPECT_EQ(progresso.Chamadas.mid(esperadas.size()),
              QStringList({"IniciarArquivo(PPA5208726.doc)", "ConcluirArquivo(1|0,000 Kb||1)",
                           "IniciarArquivo(LDO5208726.doc)", "ConcluirArquivo(1|0,000 Kb||1)",
                           "IniciarArquivo(LOA5208726.doc)", "ConcluirArquivo(1|0,000 Kb||1)"}));
    EXPECT_EQ(LeArquivo(Pasta() + "PPA5208726.doc").size(), 0);
    EXPECT_EQ(g->ListaArq, QStringList({Pasta() + "ORGAO00.txt", Pasta() + "PPA5208726.doc",
                                        Pasta() + "LDO5208726.doc", Pasta() + "LOA5208726.doc"}));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    EXPECT_EQ(g->QtdLinha, 0);
}

TEST_F(RegistroTest, RecordsAreWindows1252LinesNumberedWithTheTrailer) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'SECRETARIA DE AÇÃO "
         "SOCIAL', 2, 2)");
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "LOA", "ORGAO", kTodas);
    g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, kSoORGAO);

    const QByteArray bytes = LeArquivo(Pasta() + "ORGAO00.txt");
    const QByteArray l1 =
        "100001" + QByteArray("PREFEITURA MUNICIPAL").leftJustified(kLarguraTeste - 12, ' ') + "000001\r\n";
    // "Ç" and "Ã" are one byte each in Windows-1252 (0xC7, 0xC3).
    const QByteArray nome2 = QByteArray("SECRETARIA DE A\xC7\xC3O SOCIAL");
    const QByteArray l2 = "100002" + nome2.leftJustified(kLarguraTeste - 12, ' ') + "000002\r\n";
    EXPECT_EQ(bytes, l1 + l2 + Trailer(3));
    EXPECT_TRUE(progresso.Chamadas.contains("DefinirTotalRegistros(2)"));
    EXPECT_EQ(progresso.Chamadas.count("AvancarRegistro"), 3);
    EXPECT_TRUE(progresso.Chamadas.contains("ConcluirArquivo(3|2,874 Kb||1)"))
        << progresso.Chamadas.join("\n").toStdString();
}

TEST_F(RegistroTest, AFileWithoutTrailerShowsSuccessNotNoInformation) {
    auto g = NovoGerador();
    TDmArqsBase *p = g.get();
    g->RegistraEscritor("LOA", "IDE", [p](const QString &) {
        p->AbreArquivo("IDE.txt");
        p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("S", "X", 3));
        p->FechaArquivo(0);
    });
    g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt);
    EXPECT_EQ(LeArquivo(Pasta() + "IDE.txt"), QByteArray("10X  \r\n"));
    EXPECT_TRUE(progresso.Chamadas.contains("DefinirTotalArquivos(1)"));
    EXPECT_TRUE(progresso.Chamadas.contains("ConcluirArquivo(1|0,007 Kb||1)"))
        << progresso.Chamadas.join("\n").toStdString();
}

TEST_F(RegistroTest, ASequenceAboveItsWidthIsReportedNotSilentlyCut) {
    auto g = NovoGerador();
    TDmArqsBase *p = g.get();
    g->RegistraEscritor("LOA", "LPP", [p](const QString &) {
        p->AbreArquivo("LPP.txt");
        p->Seq = 999999;
        p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("S", "", 4) +
                      p->FormataCampo("N", QString::number(p->Seq), 6));
        p->FechaArquivo(4);
    });
    g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList{"LPP - X"});
    // The trailer keeps the record width; its number 1000000 does not fit and is logged.
    EXPECT_EQ(LeArquivo(Pasta() + "LPP.txt"), QByteArray("10    999999\r\n99    100000\r\n"));
    ASSERT_EQ(g->CdsLog->RecordCount(), 1);
    g->CdsLog->First();
    EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString(), "TAM.LPP");
    EXPECT_EQ(g->CdsLog->FieldByName("linha").AsInteger(), 1000000);
    EXPECT_TRUE(progresso.Chamadas.contains("ConcluirArquivo(2|0,027 Kb|1 ERROS!|0)"))
        << progresso.Chamadas.join("\n").toStdString();
}

// Where the cancel request arrives, and what must then be on disk.
enum class TPonto { InicioAbreArquivo, AntesConsulta, DepoisConsulta, GravaLinha, FimFechaArquivo };

class CancelamentoTest : public GeracaoTest, public ::testing::WithParamInterface<TPonto> {};

TEST_P(CancelamentoTest, ACancelledRunEndsSilentlyWithoutTrailerOrArchive) {
    auto g = NovoGerador();
    TDmArqsBase *p = g.get();
    RegistraEscritorTeste(*g, "LOA", "ORGAO", kTodas);
    RegistraEscritorTeste(*g, "LOA", "UOC", kTodas);
    int avancos = 0;
    const TPonto ponto = GetParam();
    progresso.AoChamar = [&](const QString &c) {
        if (ponto == TPonto::InicioAbreArquivo && c.startsWith("ConcluirArquivo"))
            p->Cancelar();
        if (ponto == TPonto::AntesConsulta && c == "IniciarArquivo(ORGAO00.txt)")
            p->Cancelar();
        if (c == "AvancarRegistro") {
            ++avancos;
            if ((ponto == TPonto::GravaLinha && avancos == 1) ||
                (ponto == TPonto::FimFechaArquivo && avancos == 2))
                p->Cancelar();
        }
    };
    if (ponto == TPonto::DepoisConsulta)
        g->CdsSql->AddHandler(TDataSetEvent::AfterOpen, [p](TClientDataSet &) { p->Cancelar(); });

    // The last complete copy of the first file, from an earlier run.
    const QByteArray anterior = "completo\r\n";
    {
        QFile f(Pasta() + "ORGAO00.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt));

    const QByteArray orgao = LeArquivo(Pasta() + "ORGAO00.txt");
    const QByteArray registro =
        "100001" + QByteArray("PREFEITURA MUNICIPAL").leftJustified(kLarguraTeste - 12, ' ') + "000001\r\n";
    switch (ponto) {
    case TPonto::InicioAbreArquivo:
        EXPECT_EQ(orgao, registro + Trailer(2)) << "a file closed before the cancel is in place";
        EXPECT_FALSE(QFileInfo::exists(Pasta() + "UOC00.txt"));
        break;
    case TPonto::AntesConsulta:
    case TPonto::DepoisConsulta:
    case TPonto::GravaLinha:
        // The file being written is dropped; the earlier complete copy stays as it was.
        EXPECT_EQ(orgao, anterior);
        break;
    case TPonto::FimFechaArquivo:
        // Cancelled as it closed: it does not replace the earlier copy, and its row is never filled
        // (it keeps the "being written" icon).
        EXPECT_EQ(orgao, anterior);
        EXPECT_FALSE(progresso.Chamadas.join("\n").contains("ConcluirArquivo"));
        break;
    }
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.parcial"}, QDir::Files | QDir::Hidden).isEmpty());
    if (ponto != TPonto::InicioAbreArquivo) {
        EXPECT_FALSE(QFileInfo::exists(Pasta() + "UOC00.txt"));
    }
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.zip"}, QDir::Files).isEmpty());
    EXPECT_EQ(dialogos->Count(), 0) << "a cancelled run shows no end message";
}

INSTANTIATE_TEST_SUITE_P(Pontos, CancelamentoTest,
                         ::testing::Values(TPonto::InicioAbreArquivo, TPonto::AntesConsulta,
                                           TPonto::DepoisConsulta, TPonto::GravaLinha,
                                           TPonto::FimFechaArquivo));

TEST_F(RegistroTest, ClosingAFileClosesAndUnfiltersTheQueries) {
    auto g = NovoGerador();
    TDmArqsBase *p = g.get();
    g->RegistraEscritor("LOA", "PRO", [p](const QString &) {
        p->AbreArquivo("PRO.txt");
        p->AbreConsulta(kTodas);
        p->CdsSql2->SetSQL(kTodas);
        p->CdsSql2->Open();
        p->CdsSql2->SetFilter("EMPRESA = 1");
        p->CdsSql2->SetFiltered(true);
        p->CdsSql2->SetIndexFieldNames("NOME");
        p->FechaArquivo(4);
    });
    g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList{"PRO - X"});
    EXPECT_FALSE(g->CdsSql->Active());
    EXPECT_FALSE(g->CdsSql2->Active());
    EXPECT_TRUE(g->CdsSql2->Filter().isEmpty());
    EXPECT_TRUE(g->CdsSql2->IndexFieldNames().isEmpty());
}

TEST_F(RegistroTest, AFailedFileNeverReplacesTheLastOne) {
    {
        {
            QFile anterior(Pasta() + "LDO.txt");
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write("completo\r\n");
        }
        auto g = NovoGerador(TPerfilGeracao::Padrao2026());
        TDmArqsBase *p = g.get();
        g->RegistraEscritor("LOA", "LDO", [&, p](const QString &) {
            p->AbreArquivo("LDO.txt");
            p->GravaLinha("10ABC");
            throw EZuvError("falha no meio do arquivo");
        });
        EXPECT_THROW(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList{"LDO - X"}),
                     EZuvError);
        // The cut file is dropped; the last complete one stays as it was.
        EXPECT_EQ(LeArquivo(Pasta() + "LDO.txt"), QByteArray("completo\r\n"));
        EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files | QDir::Hidden), QStringList({"LDO.txt"}));
    }
}

// Two desks generating into one shared folder at the same time (each for its entity) write the same
// file names: each desk's file is written under a temporary name of its own, so the file left in the
// folder is whole, the last desk's, and each archive holds its own desk's bytes.
TEST_F(RegistroTest, TwoDesksWritingTheSameFileOfOneFolderAtOnceEachKeepTheirOwnBytes) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    const QString linhaA(40, u'A'), linhaB(40, u'B');
    const QByteArray bytesA = linhaA.toLatin1() + "\r\n" + linhaA.toLatin1() + "\r\n";
    const QByteArray bytesB = QByteArray(linhaB.toLatin1() + "\r\n").repeated(3);
    auto outra = dbs.Connect(TSuiteDatabase::Contabil);
    outra->Open();
    TProgressoGravado progressoB;
    TContextoGeracao ctxB;
    ctxB.Conexao = outra.get();
    ctxB.Progresso = &progressoB;
    TDmArqsBase b(TPerfilGeracao::Padrao2026(), ctxB);
    TDmArqsBase *pb = &b;
    b.RegistraEscritor("LOA", "LDO", [pb, linhaB](const QString &) {
        pb->AbreArquivo("LDO.txt");
        for (int i = 0; i < 3; ++i)
            pb->GravaLinha(linhaB);
        pb->FechaArquivo(0);
    });
    auto a = NovoGerador();
    TDmArqsBase *pa = a.get();
    bool outraConcluiu = false;
    a->RegistraEscritor("LOA", "LDO", [&, pa](const QString &) {
        pa->AbreArquivo("LDO.txt");
        pa->GravaLinha(linhaA);
        // the other desk's whole run while this desk's file is open
        outraConcluiu = pb->Gera_arquivos("LOA", "2", Pasta(), "", true, false, QStringList{"LDO - X"});
        pa->GravaLinha(linhaA);
        pa->FechaArquivo(0);
    });
    EXPECT_TRUE(a->Gera_arquivos("LOA", "1", Pasta(), "", true, false, QStringList{"LDO - X"}));
    EXPECT_TRUE(outraConcluiu);
    EXPECT_EQ(LeArquivo(Pasta() + "LDO.txt"), bytesA);
    EXPECT_EQ(EntradasZip(Pasta() + "ZUVGO_LOA_1_00.zip").value("LDO.txt"), bytesA.size());
    EXPECT_EQ(EntradasZip(Pasta() + "ZUVGO_LOA_2_00.zip").value("LDO.txt"), bytesB.size());
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.parcial", "*.tmp"}, QDir::Files | QDir::Hidden).isEmpty())
        << QDir(Pasta()).entryList(QDir::Files | QDir::Hidden).join(" ").toStdString();
}

TEST_F(RegistroTest, CompanionDocumentsJoinTheArchiveListOnly) {
    auto g = NovoGerador();
    g->PathTXT = Pasta();
    g->CriaArquivoDoc("LEI0012026");
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "LEI0012026.DOC"));
    EXPECT_EQ(g->ListaArq, QStringList({Pasta() + "LEI0012026.DOC"}));
    EXPECT_TRUE(progresso.Chamadas.isEmpty());
}

} // namespace

namespace {

TEST(MotivoDoSistema, EachFileFailureIsToldInPortuguese) {
    const struct {
        int erro;
        const char *motivo;
    } casos[] = {
        {EACCES, "sem permissão de escrita"},
        {EPERM, "sem permissão de escrita"},
        {EROFS, "sem permissão de escrita (a unidade é somente leitura)"},
        {ENOENT, "a pasta não existe"},
        {ENOSPC, "não há espaço livre no disco"},
        {EISDIR, "existe uma pasta com esse nome"},
        {ENAMETOOLONG, "o nome do arquivo é longo demais"},
        {EIO, "erro do sistema nº 5"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(MotivoDoSistema(c.erro), QString::fromUtf8(c.motivo)) << c.erro;
}

TEST_F(RegistroTest, AFileThatCannotTakeItsPlaceIsAnErrorAndLeavesNoTemporaryCopy) {
    // A folder holds the file's name: the finished copy cannot replace it.
    QDir(Pasta()).mkdir("ORGAO00.txt");
    auto g = NovoGerador();
    RegistraEscritorTeste(*g, "LOA", "ORGAO", kTodas);
    try {
        g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList{"ORGAO - X"});
        FAIL() << "the run went on";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), "Não foi possível gravar o arquivo \"" + QDir::toNativeSeparators(Pasta()) +
                                   "ORGAO00.txt\": existe uma pasta com esse nome");
    }
    EXPECT_TRUE(QFileInfo(Pasta() + "ORGAO00.txt").isDir());
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(RegistroTest, EveryCharacterIsItsWindows1252ByteWhereverItStandsInTheLine) {
    // Runs of plain letters are converted many characters at a time: a character of each kind at every
    // place of a line's first 70 comes out as its own byte, and the line feeds are counted. The control
    // characters U+0080 and U+0085 have no byte (0x80 and 0x85 are the euro sign and the ellipsis).
    struct {
        char16_t caractere;
        char byte;
        int quebras;
    } const casos[] = {
        {u'\n', '\n', 1},     {u'\t', '\t', 0},  {u'\x01', '\x01', 0}, {u'\x0B', '\x0B', 0},
        {u'\x7F', '\x7F', 0}, {u'Ç', '\xC7', 0}, {u'\xA0', '\xA0', 0}, {u'ÿ', '\xFF', 0},
        {u'€', '\x80', 0},    {u'Š', '\x8A', 0}, {u'Ÿ', '\x9F', 0},    {u'Ā', '?', 0},
        {u'—', '\x97', 0},    {u'\x80', '?', 0}, {u'\x85', '?', 0},
    };
    GravaEConfereIDE([&](const auto &linha) {
        for (const auto &c : casos)
            for (int posicao = 0; posicao < 70; ++posicao) {
                QString texto(100, u'A');
                QByteArray bytes(100, 'A');
                texto[posicao] = QChar(c.caractere);
                bytes[posicao] = c.byte;
                linha(texto, bytes, 1 + c.quebras);
            }
    });
}

TEST_F(RegistroTest, LinesLongerThanAWriteBlockKeepEveryByteAndTheFileSaysHowManyLinesItHas) {
    // The lines reach the disk in blocks of 64 KiB, so lines of these lengths are cut between blocks at
    // every place of their pattern: in a plain run, at accented letters, at a euro sign, at a line feed
    // inside the line and, in the lines that have one, at a character outside Windows-1252 (written as ?).
    const QString trecho = QStringLiteral("ABCDEFGHIJ ÇÃ\n€");
    const QByteArray bytesTrecho("ABCDEFGHIJ \xC7\xC3\n\x80");
    const QString fora = QStringLiteral("😀");
    GravaEConfereIDE([&](const auto &gravaLinha) {
        for (int i = 0; i < 12; ++i) {
            QString linha;
            QByteArray bytes;
            const int trechos = 4096 + 1031 * i; // from 64 KiB of characters up
            for (int k = 0; k < trechos; ++k) {
                linha += trecho;
                bytes += bytesTrecho;
                if (i % 3 == 2 && k % 700 == 699) {
                    linha += fora;
                    bytes += '?';
                }
            }
            linha += QString(i, u'x');
            bytes += QByteArray(i, 'x');
            gravaLinha(linha, bytes, trechos + 1); // a line feed in every piece, and the one that ends it
        }
    });
}

} // namespace
