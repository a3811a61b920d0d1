#pragma once
#include <QByteArray>
#include <QString>

// Writes a file whole or not at all: under a temporary name beside it, put in its place only when every
// byte is on disk (a full disk or a write the system cut short leaves what was there before). False on
// failure.
bool GravaArquivoInteiro(const QString &caminho, const QByteArray &conteudo);
