#include "platform/ArquivoInteiro.h"

#include <QSaveFile>

bool GravaArquivoInteiro(const QString &caminho, const QByteArray &conteudo) {
    QSaveFile f(caminho);
    // the size on disk is checked too: a write the disk cut short may still say it went through
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.flush() &&
           f.size() == conteudo.size() && f.commit();
}
