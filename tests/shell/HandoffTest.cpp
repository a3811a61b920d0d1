// The login handoff over the local channel, against the stand-in main program.
#include "CanalTeste.h"
#include "foundation/core/ConfDb.h"
#include "platform/IniFile.h"
#include "shell/FrmMessageModulo.h"
#include "shell/RegistrosHandoff.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The two wordings differ in one word, "pode" against "poderá", and mark two different ends. This
// one comes in the exception raised when no acceptable main program is reached; the next one is
// left in FMensagemResposta when a reply came with the wrong echo.
const QString kSemPrincipal = QStringLiteral("Este Módulo só pode ser aberto pelo Módulo Principal.");
const QString kEcoErrado = QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal.");
const QString kNaoLogado = QStringLiteral("Entre com o Usuário e Senha no Módulo Principal.");

// Turns the raise into a value that can be compared. If nothing is raised, the text returned
// equals none of the constants above, so the caller's comparison fails with a readable reason. An
// exception of a type other than EZuvError passes through and fails the test by itself.
QString MensagemDe(TFrmMessageModulo &frm) {
    try {
        frm.SolicitaUsuarioLogado();
    } catch (const EZuvError &e) {
        return e.Message();
    }
    return QStringLiteral("<sem exceção>");
}
} // namespace

TEST(Handoff, CorrectReplyGivesTheUserAndTheRequestCarriesModuleAndKey) {
    TCanalTeste canal;
    TModuloPrincipalSimulado &principal = canal.Iniciar(QStringLiteral("demo"));
    TFrmMessageModulo frm(nullptr, canal.config);
    EXPECT_FALSE(frm.FSolicitacaoOk);

    frm.SolicitaUsuarioLogado();

    EXPECT_TRUE(frm.FSolicitacaoOk);
    EXPECT_TRUE(frm.FMensagemResposta.isEmpty());
    EXPECT_EQ(frm.FLoginQUVA, QStringLiteral("demo"));
    EXPECT_EQ(frm.FUsuarioQUVA, QStringLiteral("Usuário Demonstração"));
    EXPECT_EQ(frm.FCodigoQUVA, QStringLiteral("7"));
    EXPECT_EQ(frm.FVersaoFBQUVA, QStringLiteral("3.0.11"));
    // The request key is the constant followed by the module's handle; the module number is 19.
    EXPECT_EQ(principal.Atendidas(), 1);
    EXPECT_EQ(principal.UltimoModulo(), QStringLiteral("19"));
    EXPECT_EQ(frm.FChaveSolicitacao, canal.config.Constante + frm.HandleModulo());
    EXPECT_EQ(principal.UltimaChave(), frm.FChaveSolicitacao);
    // The literal has 18 characters, 5 for "QUVA8", 6 for "MODULO", 5 for "ZUVGO" and 2 for "19".
    // That is the size checked on the next line, so the prefix is the whole constant and the
    // handle starts right after it.
    EXPECT_TRUE(frm.FChaveSolicitacao.startsWith(QStringLiteral("QUVA8MODULOZUVGO19")));
    EXPECT_EQ(canal.config.Constante.size(), 18);
}

TEST(Handoff, StatusFlagRefusesOnlyTheLetterFInEitherCase) {
    struct Caso {
        const char *status;
        bool ok;
    };
    // The empty status and "X" count as logged in: only an explicit refusal refuses. "FF" shows
    // that the whole value is compared, not its first letter.
    const Caso casos[] = {{"F", false}, {"f", false}, {"T", true}, {"", true}, {"X", true}, {"FF", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.status);
        TCanalTeste canal;
        canal.Iniciar(QStringLiteral("maria"), QString::fromLatin1(c.status));
        TFrmMessageModulo frm(nullptr, canal.config);
        frm.SolicitaUsuarioLogado();
        EXPECT_EQ(frm.FSolicitacaoOk, c.ok);
        EXPECT_EQ(frm.FMensagemResposta, c.ok ? QString() : kNaoLogado);
        // A refusal still fills the user fields.
        EXPECT_EQ(frm.FLoginQUVA, QStringLiteral("maria"));
        EXPECT_EQ(frm.FCodigoQUVA, QStringLiteral("7"));
        EXPECT_EQ(frm.FUsuarioQUVA, QStringLiteral("Usuário Demonstração"));
        EXPECT_EQ(frm.FVersaoFBQUVA, QStringLiteral("3.0.11"));
    }
}

TEST(Handoff, WrongEchoIsRefusedWithItsOwnWording) {
    TCanalTeste canal;
    // The mode has to be set before the request is made, since it decides how that request is
    // answered.
    canal.Iniciar().SetModo(TModuloPrincipalSimulado::TModo::EcoErrado);
    TFrmMessageModulo frm(nullptr, canal.config);
    frm.SolicitaUsuarioLogado();
    EXPECT_FALSE(frm.FSolicitacaoOk);
    EXPECT_EQ(frm.FMensagemResposta, kEcoErrado);
    // Only the echo is wrong here. Both sides share the key, so the login still deciphers and is
    // filled in although the reply is refused.
    EXPECT_EQ(frm.FLoginQUVA, QStringLiteral("demo"));
}

TEST(Handoff, PeerWithAnotherKeyCannotProduceTheEcho) {
    TCanalTeste canal;
    TConfiguracaoHandoff outro = canal.config;
    // Only the key differs, so the module still finds the channel and gets a reply. That reply is
    // enciphered under the other key: the echo does not match and, unlike in the test above, the
    // login stays empty.
    outro.Chave = QStringLiteral("?#%~");
    canal.Iniciar();
    TFrmMessageModulo frm(nullptr, outro);
    frm.SolicitaUsuarioLogado();
    EXPECT_FALSE(frm.FSolicitacaoOk);
    EXPECT_EQ(frm.FMensagemResposta, kEcoErrado);
    EXPECT_TRUE(frm.FLoginQUVA.isEmpty());
}

TEST(Handoff, NoMainProgramRaises) {
    TCanalTeste canal; // nobody listens
    TFrmMessageModulo frm(nullptr, canal.config);
    EXPECT_EQ(MensagemDe(frm), kSemPrincipal);
    EXPECT_FALSE(frm.FSolicitacaoOk);
}

// A main program that answers nothing is not the same as none at all: no exception is raised and
// no message is set. FSolicitacaoOk is then the only sign of failure, so a caller cannot rely on
// the message being filled.
TEST(Handoff, SilentMainProgramLeavesNoMessage) {
    TCanalTeste canal;
    canal.Iniciar().SetModo(TModuloPrincipalSimulado::TModo::Desligar);
    TFrmMessageModulo frm(nullptr, canal.config);
    frm.SolicitaUsuarioLogado();
    EXPECT_FALSE(frm.FSolicitacaoOk);
    EXPECT_TRUE(frm.FMensagemResposta.isEmpty());
    EXPECT_TRUE(frm.FLoginQUVA.isEmpty());
}

TEST(Handoff, PeerOfAnotherUserIsNotTheMainProgram) {
    TCanalTeste canal;
    TModuloPrincipalSimulado &principal = canal.Iniciar();
    TFrmMessageModulo frm(nullptr, canal.config);
    // The replaced reader ignores the descriptor and reports the current uid plus one, which
    // differs from the real one whoever runs the test. The refusal has the same wording as when
    // nobody listens.
    frm.SetLeitorUidPar([](qintptr) { return std::optional<uint>(TCanalLocal::UidAtual() + 1); });
    EXPECT_EQ(MensagemDe(frm), kSemPrincipal);
    EXPECT_FALSE(frm.FSolicitacaoOk);

    // An unknown peer is refused too.
    TFrmMessageModulo semUid(nullptr, canal.config);
    semUid.SetLeitorUidPar([](qintptr) { return std::optional<uint>(); });
    EXPECT_EQ(MensagemDe(semUid), kSemPrincipal);
    // The count covers both forms above, as they meet the same main program.
    EXPECT_EQ(principal.Atendidas(), 0); // no request record was sent to it
}

TEST(Handoff, MainProgramHangsUpOnAClientOfAnotherUser) {
    TCanalTeste canal;
    TModuloPrincipalSimulado &principal = canal.Iniciar();
    // This time the main program's side has its reader replaced. The module sees a peer that
    // accepted it and then hung up, so it ends as with a silent main program, without an
    // exception; one raised here would fail the test.
    principal.SetLeitorUidPar([](qintptr) { return std::optional<uint>(TCanalLocal::UidAtual() + 1); });
    TFrmMessageModulo frm(nullptr, canal.config);
    frm.SolicitaUsuarioLogado();
    EXPECT_FALSE(frm.FSolicitacaoOk);
    EXPECT_EQ(principal.Atendidas(), 0);
}

TEST(Handoff, ChannelFolderOpenToOthersIsRefused) {
    TCanalTeste canal;
    // The folder has to exist before its permissions can be widened. Read and execute for others,
    // with no write, is already enough for a refusal.
    TCanalLocal::PrepararPasta(canal.config.PastaCanal);
    QFile::setPermissions(canal.config.PastaCanal, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther);
    TFrmMessageModulo frm(nullptr, canal.config);
    EXPECT_TRUE(MensagemDe(frm).contains(QStringLiteral("não é de uso exclusivo do usuário")));
    // Both ends check the folder: the module refuses to ask through it, and the main program
    // refuses to listen in it.
    EXPECT_THROW(canal.Iniciar(), ECanalLocal);
}

TEST(Handoff, ChannelFolderIsCreatedPrivate) {
    TCanalTeste canal;
    canal.Iniciar();
    const QFile::Permissions p = QFile::permissions(canal.config.PastaCanal);
    // Asking for an owner permission as well keeps the next check honest: a folder that does not
    // exist reports no permissions and would pass it.
    EXPECT_TRUE(p & QFile::ExeOwner);
    EXPECT_FALSE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                      QFile::WriteOther | QFile::ExeOther));
}

// Worked out, (48 + 12) * 2 = 120 fills the field exactly; a 49th character would need 122 digits
// and be cut.
TEST(Handoff, LoginOfTheWidestThatFitsIsKeptWhole) {
    // With the cipher's 12-byte tag, two hex digits a byte, a 120-character field holds 48 characters.
    const QString login = QString(48, QLatin1Char('a'));
    TCanalTeste canal;
    canal.Iniciar(login);
    TFrmMessageModulo frm(nullptr, canal.config);
    frm.SolicitaUsuarioLogado();
    EXPECT_TRUE(frm.FSolicitacaoOk);
    EXPECT_EQ(frm.FLoginQUVA, login);
}

// The 130 characters become (130 + 12) * 2 = 284 hex digits, of which the field keeps 120. The
// echo has its own field and arrives whole, so the request still counts as accepted: code that
// uses the login must handle an empty one even when FSolicitacaoOk is true.
TEST(Handoff, LoginLongerThanItsFieldIsCutAndNeverUsedPartly) {
    // The main program's short string cuts the enciphered login to the field; a cut value does not
    // decipher, so the module gets no login rather than a prefix that may name another user.
    const QString login = QString(130, QLatin1Char('b'));
    TCanalTeste canal;
    canal.Iniciar(login);
    TFrmMessageModulo frm(nullptr, canal.config);
    frm.SolicitaUsuarioLogado();
    EXPECT_TRUE(frm.FSolicitacaoOk);
    EXPECT_TRUE(frm.FLoginQUVA.isEmpty());
}

TEST(Handoff, ReplyWithoutRequestIsNeverAccepted) {
    TEvCriptografa cripto(TConfiguracaoHandoff().Chave);
    TRespostaModuloPrincipal r;
    r.Login = QStringLiteral("intruso");
    TFrmMessageModulo frm(nullptr, TConfiguracaoHandoff());
    // SolicitaUsuarioLogado is not called here, so the test sets the key itself to make the record
    // decipherable. The refusal then comes from the echo and not from a wrong key.
    frm.CripAutenticacao.SetKey(TConfiguracaoHandoff().Chave);
    // The echo and FChaveSolicitacao are both empty, hence equal. Equality alone must not accept a
    // reply: a key must have been sent first.
    frm.WMRespostaModuloPrincipal(r.Gravar(cripto)); // empty echo, no request key yet
    EXPECT_FALSE(frm.FSolicitacaoOk);
    EXPECT_EQ(frm.FMensagemResposta, kEcoErrado);
}

// ---------------------------------------------------------------- records

TEST(HandoffRecords, FieldsSitAtTheirOffsets) {
    const TEvCriptografa cripto(QStringLiteral("!@*="));
    auto hex = [&](const char *t) { return cripto.TextToCriptoHex(QString::fromLatin1(t)).toLatin1(); };
    // Built by hand from the layout: a short string per field, one byte wider than its capacity.
    QByteArray reg(890, '\0');
    // Writes one short string: the length byte at the offset, then the text over as many bytes as
    // it has. Replacing equal lengths keeps the record at 890 bytes, so later offsets do not move.
    auto poe = [&](int offset, const QByteArray &v) {
        reg[offset] = static_cast<char>(v.size());
        reg.replace(offset + 1, v.size(), v);
    };
    // Each offset is the one before plus the length byte and the capacity: 0 + 1 + 120 = 121, 121
    // + 1 + 100 = 222, 222 + 1 + 120 = 343. The space between "12" and 545 is wider than one such
    // field, and what is not written there stays zero.
    poe(0, hex("login"));
    poe(121, hex("senha"));
    poe(222, hex("Nome"));
    poe(343, hex("12"));
    poe(545, hex("3.0"));
    poe(646, hex("ECO"));
    const TRespostaModuloPrincipal r = TRespostaModuloPrincipal::Ler(reg, cripto);
    EXPECT_EQ(r.Login, QStringLiteral("login"));
    EXPECT_EQ(r.Senha, QStringLiteral("senha"));
    EXPECT_EQ(r.Usuario, QStringLiteral("Nome"));
    EXPECT_EQ(r.Codigo, QStringLiteral("12"));
    EXPECT_EQ(r.VersaoFB, QStringLiteral("3.0"));
    EXPECT_EQ(r.EcoChave, QStringLiteral("ECO"));
    EXPECT_EQ(r.Gravar(cripto).size(), 890);

    TSolicitacaoModulo s;
    s.Handle = QStringLiteral("4242");
    s.Chave = QStringLiteral("K");
    s.Modulo = QStringLiteral("19");
    const QByteArray pedido = s.Gravar(cripto);
    // Three fields of 1 + 100 bytes give 303 and start at 0, 101 and 202. The size is asserted
    // because the next lines index into the record.
    ASSERT_EQ(pedido.size(), 303);
    // The length byte goes through unsigned char, as a plain char may be signed and turn lengths
    // above 127 negative. Comparing with hex() relies on the cipher giving the same digits for the
    // same text and key.
    EXPECT_EQ(pedido.mid(1, static_cast<unsigned char>(pedido[0])), hex("4242"));
    EXPECT_EQ(pedido.mid(102, static_cast<unsigned char>(pedido[101])), hex("K"));
    EXPECT_EQ(pedido.mid(203, static_cast<unsigned char>(pedido[202])), hex("19"));
}

TEST(HandoffRecords, ShortStringIsLimitedToItsField) {
    QByteArray reg(20, 'x');
    reg[0] = static_cast<char>(200); // a length byte that claims more than the field holds
    // The claimed 200 is limited to the capacity of 10, so bytes 1 to 10 are returned and the rest
    // of the record is not read into the field.
    EXPECT_EQ(TShortString::Ler(reg, {0, 10}), QByteArray(10, 'x'));
    QByteArray escrito;
    // Writing into an empty array makes it grow to 1 + 4 bytes, and the length byte holds the cut
    // length, 4, not the 8 of the text given.
    TShortString::Gravar(escrito, {0, 4}, "abcdefgh");
    EXPECT_EQ(escrito.size(), 5);
    EXPECT_EQ(static_cast<int>(escrito[0]), 4);
    EXPECT_EQ(escrito.mid(1), QByteArray("abcd"));
}

TEST(HandoffRecords, StatusFlagIsRecognisedFromItsCutCipher) {
    const TEvCriptografa cripto(QStringLiteral("!@*="));
    for (const char *s : {"F", "f", "T", "", "0"}) {
        SCOPED_TRACE(s);
        TRespostaModuloPrincipal r;
        r.Status = QString::fromLatin1(s);
        // The status goes through a written record and back, so the question is put to what the
        // field really keeps. UsuarioNaoLogado takes the cipher for this reason; "F" and "f" must
        // give true, the others false.
        const TRespostaModuloPrincipal lido = TRespostaModuloPrincipal::Ler(r.Gravar(cripto), cripto);
        EXPECT_EQ(lido.UsuarioNaoLogado(cripto), QByteArray(s).toUpper() == "F");
    }
}

TEST(HandoffSettings, EnvironmentOverIniOverDefaults) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("quva.ini"));
    TIniFile(ini).WriteString(QStringLiteral("MODULO_PRINCIPAL"), QStringLiteral("Chave"),
                              QStringLiteral("<>{}"));
    TIniFile(ini).WriteString(QStringLiteral("MODULO_PRINCIPAL"), QStringLiteral("Constante"),
                              QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    const TConfiguracaoHandoff padrao =
        TConfiguracaoHandoff::Carregar(dir.filePath(QStringLiteral("nenhum.ini")));
    EXPECT_EQ(padrao.Classe, QStringLiteral("TFrmPrincipalQUVA8"));
    EXPECT_EQ(padrao.Chave.size(), 4);
    EXPECT_EQ(padrao.Constante.size(), 18);

    const TConfiguracaoHandoff doIni = TConfiguracaoHandoff::Carregar(ini);
    EXPECT_EQ(doIni.Chave, QStringLiteral("<>{}"));
    EXPECT_EQ(doIni.Constante, QStringLiteral("ABCDEFGHIJKLMNOPQR"));

    // The variable replaces the key alone; the constant must still come from the INI file. It is
    // unset before the checks so that later tests in this process do not see it.
    qputenv("ZUVGO_HANDOFF_CHAVE", "+-+-");
    const TConfiguracaoHandoff doEnv = TConfiguracaoHandoff::Carregar(ini);
    qunsetenv("ZUVGO_HANDOFF_CHAVE");
    EXPECT_EQ(doEnv.Chave, QStringLiteral("+-+-"));
    EXPECT_EQ(doEnv.Constante, QStringLiteral("ABCDEFGHIJKLMNOPQR"));
}

// The handoff reads the suite file the connections are read from: a path given with blanks around it, or
// a program folder set for the run, is the same file for both.
TEST(HandoffSettings, TheSuiteFileIsTheOneTheConnectionsRead) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("quva.ini"));
    TIniFile(ini).WriteValues({{QStringLiteral("QUVA"), QStringLiteral("Ano"), QStringLiteral("2026")},
                               {QStringLiteral("MODULO_PRINCIPAL"), QStringLiteral("Classe"),
                                QStringLiteral("TFrmOutroPrincipal")}});
    qputenv("ZUVGO_QUVA_INI", (QStringLiteral("  ") + ini + QStringLiteral(" ")).toUtf8());
    EXPECT_EQ(TConfDb::Create(TConfDb::GetCaminhoQUVAIni())->Ano(), 2026);
    EXPECT_EQ(TConfiguracaoHandoff::Carregar().Classe, QStringLiteral("TFrmOutroPrincipal"));
    qunsetenv("ZUVGO_QUVA_INI");
    // With the variable gone, the folder decides, and the file is found there because it is named
    // quva.ini. The empty folder set at the end undoes this for the tests that follow.
    DefinirPastaPrograma(dir.path());
    EXPECT_EQ(TConfiguracaoHandoff::Carregar().Classe, QStringLiteral("TFrmOutroPrincipal"));
    DefinirPastaPrograma({});
}
