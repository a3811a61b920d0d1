// Record writing: output files, the writers' main query, fields, lines and the trailer.
#include "foundation/utils/Rotinas.h"
#include "generation/core/CompactacaoAntecipada.h"
#include "generation/core/DmArqsBase.h"

#include "platform/Ansi.h"
#include "platform/ValueText.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <system_error>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Windows-1252 byte of a character beyond ASCII and Latin-1, worked out once per character through the
// program's converter (so every byte is the one ToAnsi gives); -1 for a surrogate, which only the whole
// line's conversion can pair.
int ByteAnsi(char16_t u) {
    if (u >= 0xD800 && u <= 0xDFFF)
        return -1;
    // the byte plus one; zero while not yet worked out
    static std::atomic<qint16> tabela[0x10000];
    qint16 b = tabela[u].load(std::memory_order_relaxed);
    if (b == 0) {
        const QByteArray a = ToAnsi(QString(QChar(u)));
        b = qint16((a.size() == 1 ? quint8(a[0]) : quint8('?')) + 1);
        tabela[u].store(b, std::memory_order_relaxed);
    }
    return b - 1;
}

// Converts n characters to their Windows-1252 bytes at `o`, adding their LF bytes to `quebras`; returns
// how many it converted, fewer than n when it met a surrogate, which only the whole converter can pair.
// Runs of characters that are their own byte go sixteen or thirty-two at a time: thirty-two when none is
// below VT (a line feed among them) nor above DEL, which one test per character tells; sixteen when
// every one is below 256 and none in 0x80-0x9F (where Windows-1252 has other letters), their line feeds
// counted only in runs that hold one.
qsizetype ConverteAnsi(const char16_t *s, qsizetype n, char *o, qint64 &quebras) {
    qsizetype i = 0;
    while (i < n) {
        qsizetype fim = n;
#ifdef __SSE2__
        const auto carrega = [&](qsizetype k) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + k));
        };
        // bit 15 of each lane set when its character is below VT or above DEL
        const auto foraDoAscii = [](__m128i c) {
            return _mm_adds_epu16(_mm_sub_epi16(c, _mm_set1_epi16(0x0B)), _mm_set1_epi16(0x7F8B));
        };
        while (i + 32 <= n) {
            const __m128i a = carrega(0), b = carrega(8), c = carrega(16), d = carrega(24);
            const __m128i fora = _mm_or_si128(_mm_or_si128(foraDoAscii(a), foraDoAscii(b)),
                                              _mm_or_si128(foraDoAscii(c), foraDoAscii(d)));
            if (_mm_movemask_epi8(fora) & 0xAAAA)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i *>(o + i), _mm_packus_epi16(a, b));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(o + i + 16), _mm_packus_epi16(c, d));
            i += 32;
        }
        if (i + 16 <= n) {
            const __m128i a = carrega(0), b = carrega(8);
            const __m128i alto = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(short(0xFF00)));
            const __m128i c1 = _mm_set1_epi16(0x80), mascaraC1 = _mm_set1_epi16(short(0xFFE0));
            const __m128i outras = _mm_or_si128(_mm_cmpeq_epi16(_mm_and_si128(a, mascaraC1), c1),
                                                _mm_cmpeq_epi16(_mm_and_si128(b, mascaraC1), c1));
            const __m128i acima =
                _mm_xor_si128(_mm_cmpeq_epi16(alto, _mm_setzero_si128()), _mm_set1_epi16(-1));
            if (_mm_movemask_epi8(_mm_or_si128(acima, outras)) == 0) {
                const __m128i lf = _mm_set1_epi16('\n');
                const int m =
                    _mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(a, lf), _mm_cmpeq_epi16(b, lf)));
                if (m != 0) // rare: a line feed inside a line
                    quebras += __builtin_popcount(unsigned(m));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(o + i), _mm_packus_epi16(a, b));
                i += 16;
                continue;
            }
            fim = i + 16;
        }
#endif
        for (; i < fim; ++i) {
            const char16_t u = s[i];
            if (u < 0x80) {
                quebras += u == u'\n';
                o[i] = char(u);
            } else if (u >= 0xA0 && u <= 0xFF) {
                o[i] = char(u);
            } else {
                const int b = ByteAnsi(u);
                if (b < 0)
                    return i;
                o[i] = char(b);
            }
        }
    }
    return n;
}

// Lines are gathered in blocks of this size, page-aligned, which reach the system whole.
constexpr qsizetype kBlocoSaida = 64 * 1024;
constexpr size_t kPagina = 4096;

// Opens (creating or emptying) a file for writing; null with the system's error code on failure.
std::unique_ptr<QFile> AbreParaGravar(const QString &caminho, int &erroSistema) {
    const int fd =
        ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        erroSistema = errno;
        return nullptr;
    }
    auto f = std::make_unique<QFile>(caminho);
    if (!f->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        erroSistema = EIO;
        return nullptr;
    }
    return f;
}

} // namespace

QString MotivoDoSistema(int erroSistema) {
    switch (erroSistema) {
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão de escrita");
    case EROFS:
        return QStringLiteral("sem permissão de escrita (a unidade é somente leitura)");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta não existe");
    case ENOSPC:
        return QStringLiteral("não há espaço livre no disco");
    case EDQUOT:
        return QStringLiteral("a cota de disco do usuário acabou");
    case EISDIR:
        return QStringLiteral("existe uma pasta com esse nome");
    case EFBIG:
        return QStringLiteral("o arquivo passou do tamanho máximo permitido");
    case ENAMETOOLONG:
        return QStringLiteral("o nome do arquivo é longo demais");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há arquivos abertos demais");
    default:
        return QStringLiteral("erro do sistema nº %1").arg(erroSistema);
    }
}

QString MotivoDoArquivo(const QFileDevice &f) {
    switch (f.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral("não há espaço livre no disco");
    case QFileDevice::PermissionsError:
        return QStringLiteral("sem permissão de escrita");
    default:
        return QStringLiteral("falha de gravação no disco");
    }
}

void TDmArqsBase::AbortaSeCancelado() {
    if (Cancela)
        throw EAbort();
}

void TDmArqsBase::AbreArquivo(const QString &nome) {
    AbortaSeCancelado();
    Arq = nome;
    // the file's status tells what was logged while it was open: a warning of a file that never closed
    // (a cancelled or failed run) or one logged between files is no warning of this one
    QtdErros = 0;
    TipoErro.clear();
    Seq = 1;
    ListaArq.append(PathTXT + nome);
    if (Progresso())
        Progresso()->IniciarArquivo(nome);
    DescartaArquivoParcial();
    // Written under a temporary name in the same folder and put in place when it closes, so the
    // previous complete copy stays until the new one is whole (cancellation, failure, full disk). The
    // name is this run's alone: another desk generating into the same folder meanwhile writes the same
    // file names, and a shared temporary copy would mix both desks' bytes.
    m_caminhoFinal = PathTXT + nome;
    m_caminhoParcial = PathTXT + u'.' + nome + u'.' + QUuid::createUuid().toString(QUuid::Id128).left(8) +
                       QStringLiteral(".parcial");
    // A name made of stored values (the municipality code of the law documents) is one file of the
    // chosen folder: a separator or a name of dots would reach another folder.
    if (nome.contains(u'/') || nome.contains(u'\\') || nome == QLatin1String(".") ||
        nome == QLatin1String("..") || nome.isEmpty())
        FalhaAoCriar(QStringLiteral("o nome tem uma barra (ou é só de pontos) e levaria a outra pasta"));
    int erroSistema = 0;
    auto f = AbreParaGravar(m_caminhoParcial, erroSistema);
    if (!f)
        FalhaAoCriar(MotivoDoSistema(erroSistema));
    m_arquivo = std::move(f);
    if (m_antecipada)
        m_antecipada->Inicia(m_caminhoFinal, m_caminhoParcial);
    if (!m_bloco) {
        m_bloco.reset(static_cast<char *>(std::aligned_alloc(kPagina, size_t(kBlocoSaida))));
        if (!m_bloco)
            throw std::bad_alloc();
    }
    m_cheio = 0;
    m_quebras = 0;
    m_bytes = 0;
    m_terminaEmQuebra = true;
    m_campoNaLinha = 0;
    m_posicaoNaLinha = 0;
}

void TDmArqsBase::FalhaAoCriar(const QString &motivo) {
    const QString mensagem = QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                                 .arg(QDir::toNativeSeparators(m_caminhoFinal), motivo);
    GravaLog(QStringLiteral("ARQ.") + CodigoArquivoAtual(),
             QStringLiteral("Não foi possível criar o arquivo"), QStringLiteral("E"), Arq, mensagem,
             QStringLiteral("Escolha uma pasta em que o usuário possa gravar (ou libere a pasta escolhida) e "
                            "gere os arquivos novamente."),
             Seq);
    MarcaArquivoFalho();
    throw EZuvError(mensagem);
}

void TDmArqsBase::MarcaArquivoFalho() {
    if (Progresso())
        Progresso()->ConcluirArquivo(QString(), DateToStr(QDate::currentDate()), QString(),
                                     QString::number(QtdErros) + QStringLiteral(" ERROS!"),
                                     icDadosIncorretos);
    TipoErro.clear();
    QtdLinha = 0;
}

void TDmArqsBase::DescartaArquivoParcial() {
    if (!m_arquivo)
        return;
    if (m_antecipada)
        m_antecipada->Conclui(false);
    m_cheio = 0;
    m_arquivo->close();
    m_arquivo.reset();
    QFile::remove(m_caminhoParcial);
}

void TDmArqsBase::AbreConsulta(const QString &sql) {
    AbortaSeCancelado();
    CdsSql->Close();
    CdsSql->SetSQL(sql);
    CdsSql->Open();
    if (!CdsSql->IsEmpty()) {
        CdsSql->Last();
        CdsSql->First();
    }
    AbortaSeCancelado();
    if (Progresso())
        Progresso()->DefinirTotalRegistros(CdsSql->RecordCount());
}

QString &TDmArqsBase::CampoLivre() {
    // from the one after the last handed out: the earlier fields of a record being joined are still held
    const size_t n = m_campos.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (m_proximoCampo + k) % n;
        if (m_campos[i].isDetached()) {
            m_proximoCampo = (i + 1) % n;
            return m_campos[i];
        }
    }
    m_campoExtra = QString();
    return m_campoExtra;
}

namespace {

// The kind a writer names as a literal, as a text made once (any other kind is made for the call into
// `outro`). The literal is told by its bytes, the commonest kinds first: this runs for every field of
// every record.
const QString &TipoDoLiteral(const char *tipo, QString &outro) {
    static constexpr const char *kNomes[] = {"N", "S", "V", "DSBARRA", "DSBarra", "ND", "D", "CPFSemPontos"};
    static const auto kTipos = [] {
        std::array<QString, std::size(kNomes)> t;
        for (size_t k = 0; k < t.size(); ++k)
            t[k] = QString::fromLatin1(kNomes[k]);
        return t;
    }();
    for (size_t k = 0; k < kTipos.size(); ++k)
        if (std::strcmp(tipo, kNomes[k]) == 0)
            return kTipos[k];
    outro = QString::fromUtf8(tipo);
    return outro;
}

} // namespace

QString TDmArqsBase::FormataCampo(const char *tipo, const QString &valor, int tamanho, QAnyStringView campo) {
    QString outro;
    return FormataCampo(TipoDoLiteral(tipo, outro), valor, tamanho, campo);
}

void TDmArqsBase::AnexaCampo(QString &linha, const char *tipo, const QString &valor, int tamanho,
                             QAnyStringView campo) {
    QString outro;
    AnexaCampo(linha, TipoDoLiteral(tipo, outro), valor, tamanho, campo);
}

QString TDmArqsBase::FormataCampo(const QString &tipo, const QString &valor, int tamanho, QAnyStringView campo) {
    // The field is written into a text block of the core that the caller shares until it lets it go, so
    // a record costs no allocation per field.
    QString &texto = CampoLivre();
    texto.resize(0);
    AnexaCampo(texto, tipo, valor, tamanho, campo);
    return texto;
}

void TDmArqsBase::AnexaCampo(QString &linha, const QString &tipo, const QString &valor, int tamanho,
                             QAnyStringView campo) {
    const qsizetype antes = linha.size();
    if (CaminhoRapidoServe(m_perfil.Formatador, valor) &&
        (AnexaCampoRapido(tipo, valor, tamanho, linha) ||
         (m_perfil.Formatador == TVarianteFormatador::Corrigido && tipo == u"S" &&
          AnexaTextoComQuebras(valor, tamanho, linha)))) {
        ++m_campoNaLinha;
        m_posicaoNaLinha += int(linha.size() - antes);
        return;
    }
    TCampoFormatado r;
    try {
        r = FormataCampoFixo(tipo, valor, tamanho, m_perfil.Formatador);
    } catch (const EConvertError &e) {
        FalhaDeConversao(tipo, tamanho, campo.toString(), valor, e.Message());
    }
    ++m_campoNaLinha;
    const int posicao = m_posicaoNaLinha + 1;
    m_posicaoNaLinha += int(r.Texto.size());
    linha += r.Texto;
    if (r.Excedeu) {
        const QString nome = campo.isEmpty()
                                 ? QStringLiteral("nº %1 (posição %2)").arg(m_campoNaLinha).arg(posicao)
                                 : QStringLiteral("\"%1\" (posição %2)").arg(campo.toString()).arg(posicao);
        RegistraExcesso(tipo, tamanho, nome, r.SemCorte, r.Texto);
    }
}

void TDmArqsBase::FalhaDeConversao(const QString &tipo, int tamanho, const QString &campo,
                                   const QString &valor, const QString &motivo) {
    const QString nome = campo.isEmpty() ? QStringLiteral("nº %1 (posição %2)")
                                               .arg(m_campoNaLinha + 1)
                                               .arg(m_posicaoNaLinha + 1)
                                         : QStringLiteral("\"%1\" (posição %2)").arg(campo).arg(m_posicaoNaLinha + 1);
    const QString problema =
        QStringLiteral("Arquivo %1, linha %2, campo %3 (tipo %4, tamanho %5): o valor \"%6\" não pôde ser "
                       "convertido (%7).")
            .arg(Arq)
            .arg(Seq)
            .arg(nome, tipo)
            .arg(tamanho)
            .arg(valor, motivo);
    GravaLog(QStringLiteral("CNV.") + CodigoArquivoAtual(), QStringLiteral("Valor inválido para o campo"),
             QStringLiteral("E"), Arq, problema,
             QStringLiteral("Corrija o valor no cadastro de origem e gere os arquivos novamente."), Seq);
    MarcaArquivoFalho();
    throw EZuvError(problema + QStringLiteral("\rA geração foi interrompida; o arquivo não foi concluído."));
}

void TDmArqsBase::RegistraExcesso(const QString &tipo, int tamanho, const QString &campo,
                                  const QString &semCorte, const QString &gravado) {
    GravaLog(
        QStringLiteral("TAM.") + CodigoArquivoAtual(), QStringLiteral("Valor maior que o tamanho do campo"),
        QStringLiteral("E"), Arq,
        QStringLiteral("Arquivo %1, linha %2, campo %3 (tipo %4, tamanho %5): o valor \"%6\" não cabe no "
                       "campo e foi gravado como \"%7\".")
            .arg(Arq)
            .arg(Seq)
            .arg(campo, tipo)
            .arg(tamanho)
            .arg(semCorte, gravado),
        QStringLiteral("Corrija o valor no cadastro de origem e gere o arquivo novamente. Se o valor estiver "
                       "correto, contate o suporte."),
        Seq);
}

QString TDmArqsBase::CodigoArquivoAtual() const {
    QString codigo;
    for (QChar c : Arq) {
        if (!c.isLetter())
            break;
        codigo.append(c.toUpper());
    }
    return codigo;
}

TRegistroFixo::TRegistroFixo(TDmArqsBase &g) : m_g(g), m_texto(std::move(g.m_registroLivre)) {
    m_texto.resize(0);
    if (m_texto.capacity() < 1024)
        m_texto.reserve(1024);
}

TRegistroFixo::~TRegistroFixo() {
    // a block still shared with a copy of the record stays with that copy
    if (m_texto.isDetached() && m_texto.capacity() > m_g.m_registroLivre.capacity())
        m_g.m_registroLivre = std::move(m_texto);
}

bool TDmArqsBase::Descarrega() {
    // straight to the descriptor, so a block the disk takes only in part is told with the system's reason
    const char *p = m_bloco.get();
    qsizetype resta = m_cheio;
    bool ok = true;
    while (ok && resta > 0) {
        const ssize_t n = ::write(m_arquivo->handle(), p, size_t(resta));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (!ok)
            m_erroGravacao = n < 0 ? errno : EIO;
        p += ok ? n : 0;
        resta -= ok ? n : 0;
    }
    // what the system took whole is deflated beside the run (a cut block fails the file)
    if (ok && m_antecipada)
        m_antecipada->Bloco(m_bloco.get(), m_cheio);
    m_cheio = 0;
    return ok;
}

bool TDmArqsBase::AnexaBytes(const char *p, qsizetype n) {
    while (n > 0) {
        const qsizetype k = std::min(n, kBlocoSaida - m_cheio);
        std::memcpy(m_bloco.get() + m_cheio, p, size_t(k));
        m_cheio += k;
        p += k;
        n -= k;
        if (m_cheio == kBlocoSaida && !Descarrega())
            return false;
    }
    return true;
}

bool TDmArqsBase::AnexaLinha(const QString &linha, qint64 &quebras) {
    const char16_t *s = reinterpret_cast<const char16_t *>(linha.utf16());
    const qsizetype n = linha.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype k = std::min(n - i, kBlocoSaida - m_cheio);
        const qsizetype feitos = ConverteAnsi(s + i, k, m_bloco.get() + m_cheio, quebras);
        m_cheio += feitos;
        i += feitos;
        if (m_cheio == kBlocoSaida && !Descarrega())
            return false;
        if (feitos < k) {
            // a surrogate: the rest of the line through the whole converter, which pairs them
            const QByteArray resto = ToAnsi(linha.mid(i));
            quebras += resto.count('\n');
            if (!AnexaBytes(resto.constData(), resto.size()))
                return false;
            break;
        }
    }
    ++quebras;
    return AnexaBytes("\r\n", 2);
}

void TDmArqsBase::GravaLinha(const QString &linha) {
    if (Cancela) {
        FechaArquivo(0);
        throw EAbort();
    }
    if (!m_arquivo || !m_arquivo->isOpen())
        throw EZuvError(QStringLiteral("Nenhum arquivo aberto para gravação (%1).").arg(Arq));
    // The line is converted straight into the block of lines; each block reaches the system when it
    // fills, and the last one when the file is closed (end, cancellation, failure).
    qint64 quebras = 0;
    if (!AnexaLinha(linha, quebras))
        throw EZuvError(QStringLiteral("Erro de entrada/saída ao gravar o arquivo \"%1\": %2")
                            .arg(QDir::toNativeSeparators(m_caminhoFinal), MotivoDoSistema(m_erroGravacao)));
    m_bytes += linha.size() + 2; // characters and CR LF: a line written is never an empty file
    m_quebras += quebras;
    m_terminaEmQuebra = true;
    ++Seq;
    ++QtdLinha;
    m_campoNaLinha = 0;
    m_posicaoNaLinha = 0;
    if (Progresso())
        Progresso()->AvancarRegistro();
}

void TDmArqsBase::FechaArquivo(int tamanhoFiller, int tamanhoSequencia) {
    if (tamanhoFiller != 0) {
        m_campoNaLinha = 0;
        m_posicaoNaLinha = 0;
        const QString trailer = QStringLiteral("99") +
                                FormataCampo(QStringLiteral("S"), QString(), tamanhoFiller) +
                                FormataCampo(QStringLiteral("N"), QString::number(Seq), tamanhoSequencia,
                                             QStringLiteral("sequencial"));
        GravaLinha(trailer);
    }
    const QString caminho = m_caminhoFinal.isEmpty() ? PathTXT + Arq : m_caminhoFinal;
    if (m_arquivo) {
        const QString parcial = m_caminhoParcial;
        const bool escreveu = Cancela ? (m_cheio = 0, true) : Descarrega();
        m_arquivo->close();
        const bool falhou = !escreveu || m_arquivo->error() != QFileDevice::NoError;
        const QString motivo = escreveu ? MotivoDoArquivo(*m_arquivo) : MotivoDoSistema(m_erroGravacao);
        m_arquivo.reset();
        if (falhou || Cancela) {
            if (m_antecipada)
                m_antecipada->Conclui(false);
            // A cut file is never put in place of the previous complete one.
            QFile::remove(parcial);
            if (falhou)
                throw EZuvError(QStringLiteral("Erro de entrada/saída ao fechar o arquivo \"%1\": %2")
                                    .arg(QDir::toNativeSeparators(caminho), motivo));
        } else {
            std::error_code ec;
            std::filesystem::rename(QFile::encodeName(parcial).constData(),
                                    QFile::encodeName(caminho).constData(), ec);
            if (m_antecipada)
                m_antecipada->Conclui(!ec);
            if (ec) {
                QFile::remove(parcial);
                throw EZuvError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                    .arg(QDir::toNativeSeparators(caminho), MotivoDoSistema(ec.value())));
            }
        }
    }
    AbortaSeCancelado();

    // Lines as the file holds them: an empty file counts as one.
    const qint64 linhas = m_bytes == 0 ? 1 : m_quebras + (m_terminaEmQuebra ? 0 : 1);
    const QFileInfo info(caminho);
    const double kb = info.exists() ? double(info.size()) / 1024.0 : 1.0;
    QString status;
    int icone = icComSucesso;
    if (QtdErros > 0) {
        status = QString::number(QtdErros) + QStringLiteral(" ERROS!");
        icone = icDadosIncorretos;
    } else if (TipoErro == u"ADVERTENCIA") {
        status = QStringLiteral("COM ADVERTÊNCIA!");
        icone = icComAdvertencia;
    }
    // A file of its trailer alone has no data, unless its check found errors or warnings: those win,
    // so the icon and the status never disagree.
    if (tamanhoFiller != 0 && QtdLinha == 1 && status.isEmpty())
        icone = icNenhumaInformacao;
    if (Progresso())
        Progresso()->ConcluirArquivo(QString::number(linhas), DateToStr(Hoje()),
                                     FormatFloat(QStringLiteral("0.000"), kb) + QStringLiteral(" Kb"), status,
                                     icone);
    TipoErro.clear();
    QtdLinha = 0;
    FechaConsultas();
}

void TDmArqsBase::FechaConsultas() {
    for (TFDQuery *q : {CdsSql, CdsSql2, CdsSql3, CdsSql4, CdsSql5, CdsSql6})
        if (q->Active())
            q->Close();
}

void TDmArqsBase::CriaArquivoDoc(const QString &nomeBase) {
    const QString caminho = PathTXT + nomeBase + QStringLiteral(".DOC");
    int erroSistema = 0;
    if (!AbreParaGravar(caminho, erroSistema))
        throw EZuvError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                            .arg(QDir::toNativeSeparators(caminho), MotivoDoSistema(erroSistema)));
    ListaArq.append(caminho);
}

QString TDmArqsBase::IifStr(bool Quest, const QString &Var1, const QString &Var2) {
    return Quest ? Var1 : Var2;
}

namespace {
// The decimal text of `v` (the shortest that reads back as the same double) rounded to `casas`
// places, halves away from zero: the digits the user typed are rounded, not the binary value.
std::string DecimalArredondado(double v, int casas) {
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed);
    std::string t(buf, res.ptr);
    const auto ponto = t.find('.');
    std::string inteiro = ponto == std::string::npos ? t : t.substr(0, ponto);
    std::string fracao = ponto == std::string::npos ? std::string() : t.substr(ponto + 1);
    if (int(fracao.size()) > casas) {
        const bool sobe = fracao[size_t(casas)] >= '5';
        fracao.resize(size_t(casas));
        if (sobe) {
            std::string digitos = inteiro + fracao;
            int i = int(digitos.size()) - 1;
            for (; i >= 0; --i) {
                if (digitos[size_t(i)] == '9') {
                    digitos[size_t(i)] = '0';
                } else {
                    ++digitos[size_t(i)];
                    break;
                }
            }
            if (i < 0)
                digitos.insert(digitos.begin(), '1');
            inteiro = digitos.substr(0, digitos.size() - fracao.size());
            fracao = digitos.substr(digitos.size() - fracao.size());
        }
    }
    return (v < 0 ? "-" : "") + inteiro + (fracao.empty() ? std::string() : "." + fracao);
}
} // namespace

QString TDmArqsBase::Arredonda_ret_String(double Valor, int Decimal) {
    if (!std::isfinite(Valor) || std::fabs(Valor) >= 1e18)
        return FloatToStr(Arredonda(Valor, qMax(0, Decimal)));
    // read back with the point whatever the desk's locale (std::stod would stop at the point under a
    // Brazilian LC_NUMERIC and keep only the integer part)
    const std::string t = DecimalArredondado(Valor, qMax(0, Decimal));
    double r = 0;
    std::from_chars(t.data(), t.data() + t.size(), r);
    return FloatToStr(r == 0 ? 0.0 : r); // -0,001 gives 0, not -0
}

QString TDmArqsBase::Arredonda_ret_String(const Currency &Valor, int Decimal) {
    // an amount is already its decimal value: rounded exactly, no binary step
    return CurrToStr(Valor.Round(qBound(0, Decimal, 4)));
}
