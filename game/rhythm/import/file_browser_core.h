#pragma once
// The file browser without a screen: the drive list or one folder's sub-folders and accepted files,
// going into an entry and up, as full paths. The screens draw buttons over these lists.
//
// Listing never throws: a folder that cannot be read (gone, no access, an entry whose kind cannot be
// told) is logged as a warning and the lists keep what was listed. Folders come first, each list in
// name order; files are kept only when they are regular files (a FIFO, socket or device named like a
// song is not) and their extension (with its dot) is one of the accepted ones, compared exactly, so
// ".WAV" is accepted only when listed as such. Hidden entries (names starting with a dot) are left out.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace MX::Rhythm {

class FileBrowserCore {
public:
    // The extensions the song decoder reads here, each in lower and upper case.
    static const std::vector<std::string>& AudioExtensions();
    // This system's drives: the file-system root and the user's home (when known).
    static std::vector<std::string> Drives(const std::string& home);
    // True when a file could be created in folder; probes with access(), so nothing is left behind.
    static bool IsWritable(const std::filesystem::path& folder);

    using WritableProbe = std::function<bool(const std::filesystem::path&)>;

    // rootFallback: where going up to "/" lands when "/" cannot be written (empty: nowhere, "/" is shown);
    // isWritable tells that (IsWritable when not given).
    FileBrowserCore(std::vector<std::string> extensions, std::vector<std::string> drives,
                    std::string rootFallback = {}, WritableProbe isWritable = {});

    // Shows folder, or the drive list when folder is empty or is no folder.
    void Start(const std::string& folder);
    // Lists the current folder (or the drives) again.
    void Refresh();
    // A drive or sub-folder from directories(): it becomes the current folder.
    void Open(const std::string& entry);
    // The parent folder; at a root, the drive list.
    void Up();
    // The current folder is its own root ("/"), or the drive list is shown.
    bool AtRoot() const;

    bool selectDrive() const { return selectDrive_; }
    const std::string& currentDirectory() const { return currentDirectory_; }
    // The drives while selectDrive, else the sub-folders' full paths.
    const std::vector<std::string>& directories() const { return directories_; }
    const std::vector<std::string>& files() const { return files_; }
    // What a button shows for an entry: a drive as listed, a folder or file by its own name.
    std::string Label(const std::string& entry) const;

private:
    bool Accepted(const std::filesystem::path& file) const;
    void ListFolder();

    std::vector<std::string> extensions_;
    std::vector<std::string> drives_;
    std::string rootFallback_;
    WritableProbe isWritable_;
    std::string currentDirectory_;
    bool selectDrive_ = true;
    std::vector<std::string> directories_;
    std::vector<std::string> files_;
};

}  // namespace MX::Rhythm
