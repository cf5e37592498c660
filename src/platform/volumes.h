#pragma once
// The volumes (mounted file systems) that hold the program's paths: where they are mounted,
// whether they are local disks, their serial numbers, and a probe that lists a folder to tell
// why it cannot be read.

#include <QtCore/QString>

#include <cstdint>

namespace zv {

// The mount point of the volume holding APath, with a trailing "/"; empty when APath does not exist.
QString RacineVolume(const QString& APath);

// Whether the volume holding APath is a disk of this machine: false for a network file system
// (NFS, SMB, SSHFS...) and when APath does not exist.
bool EstVolumeLocal(const QString& APath);

// The serial number of the volume holding APath: the first 32 bits of its file system's UUID, which
// for FAT and NTFS is the serial number Windows shows ("ABCD-1234" gives 0xABCD1234). 0 when APath
// does not exist or its device has no UUID.
uint32_t NumeroSerieVolume(const QString& APath);
// The first eight hexadecimal digits of AUuid (dashes skipped); 0 when there are fewer.
uint32_t SerieDepuisUuid(const QString& AUuid);

// Lists the folder ADossier: 0 when it could be read, AContientDesEntrees telling whether it holds
// anything besides "." and ".."; otherwise the system's error code (errno).
int SonderDossier(const QString& ADossier, bool& AContientDesEntrees);

} // namespace zv
