// What the main window's poll needs of either program's programmer link:
// open it, identify the programmer, close it.
#pragma once

class ProgrammerLink
{
public:
    virtual ~ProgrammerLink() = default;

    // Opens the first programmer on the bus; 1 when one was found.
    virtual int Open() = 0;
    // 1 when the open programmer answers with its identification.
    virtual int TestConnection() = 0;
    virtual void Close() = 0;
    virtual bool IsConnected() const = 0;
};
