#include "platform/ArquivoInteiro.h"

#include <QSaveFile>

bool GravaArquivoInteiro(const QString &caminho, const QByteArray &conteudo, QString *motivo) {
    QSaveFile f(caminho);
    // the size on disk is checked too: a write the disk cut short may still say it went through
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.flush() &&
                    f.size() == conteudo.size() && f.commit();
    if (!ok && motivo)
        *motivo = f.errorString();
    return ok;
}
