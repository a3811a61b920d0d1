#include "generation/core/CompactaArquivos.h"

#include "generation/core/CompactacaoAntecipada.h"
#include "generation/core/DeflateParalelo.h"
#include "generation/core/DmArqsBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Why the library failed, in the words of the text files' failures: the system's reason when the
// system gave one, else the library's own kind of failure.
QString MotivoZip(const zip_error_t *ze) {
    if (zip_error_system_type(ze) == ZIP_ET_SYS && zip_error_code_system(ze) != 0)
        return MotivoDoSistema(zip_error_code_system(ze));
    switch (zip_error_code_zip(ze)) {
    case ZIP_ER_MEMORY:
        return QStringLiteral("não há memória livre");
    case ZIP_ER_RDONLY:
        return MotivoDoSistema(EROFS);
    default:
        return QStringLiteral("erro da biblioteca de compactação nº %1").arg(zip_error_code_zip(ze));
    }
}

QString ErroZip(zip_t *za) {
    return MotivoZip(zip_get_error(za));
}

// libzip writes nothing for an archive without entries; the court's tools still expect a file.
bool GravaZipVazio(const QString &caminho, QString &erro) {
    static const char eocd[22] = {'P', 'K', 5, 6};
    QFile f(caminho);
    // flushed here: a full disk shows now, not as a cut archive put in the place of the earlier one
    if (!f.open(QIODevice::WriteOnly) || f.write(eocd, sizeof eocd) != qint64(sizeof eocd) || !f.flush() ||
        f.size() != qint64(sizeof eocd)) {
        erro = f.error() != QFileDevice::NoError ? MotivoDoArquivo(f)
                                                 : QStringLiteral("o arquivo não foi gravado por inteiro");
        return false;
    }
    f.close();
    return true;
}

// A one-entry archive deflated here (`entrada`, of `bytes` bytes), added as it is with the file's own
// time and mode (what the file's source gives an entry the library deflates); false when it does not
// serve, the file having changed since.
bool AdicionaDeflacionada(zip_t *za, const QString &entrada, qint64 bytes, const QString &arquivo,
                          const QString &nome, std::vector<zip_t *> &abertos) {
    struct stat st {};
    if (entrada.isEmpty() || ::stat(QFile::encodeName(arquivo).constData(), &st) != 0 || st.st_size != bytes)
        return false;
    int codigo = 0;
    zip_t *origem = zip_open(QFile::encodeName(entrada).constData(), ZIP_RDONLY, &codigo);
    if (!origem)
        return false;
    abertos.push_back(origem);
    zip_source_t *src = zip_source_zip(za, origem, 0, ZIP_FL_COMPRESSED, 0, -1);
    if (!src)
        return false;
    const zip_int64_t idx = zip_file_add(za, nome.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (idx < 0) {
        zip_source_free(src);
        return false;
    }
    if (zip_file_set_mtime(za, zip_uint64_t(idx), st.st_mtime, 0) < 0 ||
        zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(st.st_mode) << 16) < 0) {
        zip_delete(za, zip_uint64_t(idx));
        return false;
    }
    return true;
}

// The file deflated now, on several threads, into a one-entry archive in `pasta`; false when it is
// left to the library (too large, or the archive could not be written there).
bool DeflacionaAqui(zip_t *za, const QTemporaryDir &pasta, int numero, const QString &arquivo,
                    const QString &nome, std::vector<zip_t *> &abertos) {
    if (!pasta.isValid() || QFileInfo(arquivo).size() >= kLimiteEntradaParalela)
        return false;
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const QString entrada = pasta.filePath(QStringLiteral("%1.zip").arg(numero));
    qint64 bytes = -1;
    const bool ok = GravaEntradaDeflacionada(entrada, [fd](char *dados, qint64 tamanho) -> qint64 {
        ssize_t r;
        do
            r = ::read(fd, dados, size_t(tamanho));
        while (r < 0 && errno == EINTR);
        return qint64(r);
    }, &bytes);
    ::close(fd);
    return ok && AdicionaDeflacionada(za, entrada, bytes, arquivo, nome, abertos);
}

bool Empacota(const QStringList &lista, const QString &destino, bool comSenha, const QString &senha,
              QString &erro, TCompactacaoAntecipada *antecipada) {
    if (lista.isEmpty())
        return GravaZipVazio(destino, erro);
    int codigo = 0;
    errno = 0;
    zip_t *za = zip_open(QFile::encodeName(destino).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!za) {
        // the code alone carries no system reason: the one the system gave the library is it
        const int doSistema = errno;
        zip_error_t ze;
        zip_error_init_with_code(&ze, codigo);
        erro = zip_error_system_type(&ze) == ZIP_ET_SYS && doSistema != 0 ? MotivoDoSistema(doSistema)
                                                                          : MotivoZip(&ze);
        zip_error_fini(&ze);
        return false;
    }
    // the one-entry archives copied from stay open (and their folder stays) until the archive is written
    const QTemporaryDir pasta;
    std::vector<zip_t *> abertos;
    struct Fecha {
        std::vector<zip_t *> &v;
        ~Fecha() {
            for (zip_t *z : v)
                zip_discard(z);
        }
    } fecha{abertos};
    for (const QString &arquivo : lista) {
        const QFileInfo info(arquivo);
        if (!info.isFile()) {
            erro = QStringLiteral("arquivo \"%1\" não encontrado").arg(arquivo);
            zip_discard(za);
            return false;
        }
        if (!comSenha) {
            qint64 bytes = -1;
            const QString entrada = antecipada ? antecipada->Entrada(arquivo, bytes) : QString();
            if (AdicionaDeflacionada(za, entrada, bytes, arquivo, info.fileName(), abertos) ||
                DeflacionaAqui(za, pasta, int(abertos.size()), arquivo, info.fileName(), abertos))
                continue;
        }
        zip_source_t *src = zip_source_file(za, QFile::encodeName(arquivo).constData(), 0, -1);
        if (!src) {
            erro = ErroZip(za);
            zip_discard(za);
            return false;
        }
        // Entries at the root by bare name; a second file of the same name replaces the first
        // (an archive cannot hold two entries of one name that every reader accepts).
        const zip_int64_t idx =
            zip_file_add(za, info.fileName().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            erro = ErroZip(za);
            zip_source_free(src);
            zip_discard(za);
            return false;
        }
        if (zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 9) < 0 ||
            (comSenha && zip_file_set_encryption(za, zip_uint64_t(idx), ZIP_EM_AES_256,
                                                 senha.toUtf8().constData()) < 0)) {
            erro = ErroZip(za);
            zip_discard(za);
            return false;
        }
    }
    if (zip_close(za) < 0) {
        erro = ErroZip(za);
        zip_discard(za);
        return false;
    }
    return true;
}

} // namespace

bool CompactaArquivos(const QStringList &ListaArquivos, const QString &ArquivoZip, bool ComSenha,
                      QString *erro, const QString &senha, TCompactacaoAntecipada *antecipada) {
    QString motivo;
    auto falha = [&](const QString &m) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gerar o arquivo compactado \"%1\": %2.")
                        .arg(QDir::toNativeSeparators(ArquivoZip), m);
        return false;
    };
    if (ComSenha && senha.isEmpty())
        return falha(QStringLiteral("a senha de compactação não está configurada"));
    const QFileInfo alvo(ArquivoZip);
    if (!alvo.absoluteDir().exists())
        return falha(QStringLiteral("a pasta \"%1\" não existe").arg(alvo.absolutePath()));
    const QString temporario = alvo.absolutePath() + u'/' + u'.' + alvo.fileName() + u'.' +
                               QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".tmp");
    if (!Empacota(ListaArquivos, temporario, ComSenha, senha, motivo, antecipada)) {
        QFile::remove(temporario);
        return falha(motivo);
    }
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temporario).constData(),
                            QFile::encodeName(ArquivoZip).constData(), ec);
    if (ec) {
        QFile::remove(temporario);
        return falha(MotivoDoSistema(ec.value()));
    }
    if (erro)
        erro->clear();
    return true;
}
