#pragma once
// Packs the files of a run into one ZIP archive (deflate, level 9), each entry at the root under
// its bare file name. The archive is written to a temporary file next to it and only replaces an
// existing archive once it was written whole, so a failure leaves the previous archive as it was.
#include <QString>
#include <QStringList>

class TCompactacaoAntecipada;

// True when the archive was written. On failure `erro` (when given) receives the reason in Portuguese.
// With `comSenha` the entries are encrypted (AES-256) with `senha`, an installation setting; an
// empty password then fails. With `antecipada` (and no password), the files it deflated during the
// run are copied as they are; the archive is the same.
bool CompactaArquivos(const QStringList &ListaArquivos, const QString &ArquivoZip, bool ComSenha,
                      QString *erro = nullptr, const QString &senha = QString(),
                      TCompactacaoAntecipada *antecipada = nullptr);
