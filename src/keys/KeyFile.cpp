#include "keys/KeyFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(keys)
};

constexpr qint64 examinedBytes = 65'536;

KeyFileKind kindOfText(const QByteArray &text)
{
    if (text.contains("-----BEGIN CERTIFICATE-----") || text.contains("-----BEGIN TRUSTED CERTIFICATE-----"))
        return KeyFileKind::Certificate;
    // The older of the two forms says in a header of the block that it is encrypted.
    if (text.contains("-----BEGIN ENCRYPTED PRIVATE KEY-----") || text.contains("Proc-Type: 4,ENCRYPTED"))
        return KeyFileKind::EncryptedKey;
    if (text.contains("PRIVATE KEY-----")) return KeyFileKind::PrivateKey;
    return text.contains("-----BEGIN ") ? KeyFileKind::OtherPem : KeyFileKind::Unknown;
}

bool isSequence(const QByteArray &bytes)
{
    return bytes.size() > 4 && bytes.startsWith('\x30') && (bytes.at(1) & '\x80');
}

KeyFileKind kindOfBinary(const QByteArray &bytes)
{
    // The container begins with its version, 3; https://www.rfc-editor.org/rfc/rfc7292#section-4
    const qsizetype lengthBytes = bytes.at(1) & '\x7f';
    return bytes.mid(2 + lengthBytes, 3) == QByteArrayView("\x02\x01\x03") ? KeyFileKind::Pkcs12
                                                                           : KeyFileKind::Der;
}

} // namespace

KeyFile examineKeyFile(const QString &path)
{
    if (path.isEmpty()) return {KeyFileKind::Unreadable, Words::tr("there is no name")};
    if (QFileInfo(path).isDir()) return {KeyFileKind::Unreadable, Words::tr("it is a folder")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {KeyFileKind::Unreadable, file.errorString()};
    const QByteArray start = file.read(examinedBytes);
    if (file.error() != QFileDevice::NoError) return {KeyFileKind::Unreadable, file.errorString()};
    if (start.isEmpty()) return {KeyFileKind::Empty};
    return {isSequence(start) ? kindOfBinary(start) : kindOfText(start)};
}
