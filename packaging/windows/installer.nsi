; The Windows installer: a 64-bit Unicode NSIS installer, made by makensis
; from cmake/WindowsPackage.cmake, which defines
;   VERSION    the program's version (1.0.0), VERSION4 the same in four parts
;   PROGRAM    the built tictactoe.exe
;   ICON       the program's icon file, for the installer and uninstaller
;   LICENSE    the licence text, shown before installing, each paragraph
;              on one line: the licence page wraps it to its own width
;   PUBLISHER  who publishes the program
;   OUTFILE    the installer to write
; It puts the program into Program Files, a shortcut into the Start menu
; of all users, and an uninstaller registered in Add/Remove Programs that
; removes every file and the folder again. /S installs or uninstalls
; without a window; /D=FOLDER (last on the command line) installs elsewhere.
; Neither replaces nor removes the program while it runs: each asks to
; close it first, and /S ends with a non-zero status, changing nothing.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include FileFunc.nsh

!define NAME "Tic tac toe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\tictactoe"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
Icon "${ICON}"
UninstallIcon "${ICON}"
LicenseData "${LICENSE}"
ShowInstDetails hide
ShowUninstDetails hide

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 1998 Tarvessa s.a.s."

; A file that cannot be written stops the installation (Retry or Cancel),
; never leaves an old program beside a new uninstaller.
AllowSkipFiles off

; closeProgram: returns once the installed program does not run, asking
; the user to close it while it does; Cancel, and /S at once, end the
; installer or uninstaller there with status 2, nothing changed. Windows
; keeps a running program's file from being written or removed, so the
; file to be replaced or removed is what is tested, whatever shows on the
; screen (a window not open yet, or hidden), while a copy of the game run
; from elsewhere is no hindrance.
!macro CLOSE_PROGRAM un what
Function ${un}closeProgram
    IfFileExists "$INSTDIR\tictactoe.exe" 0 done
again:
    ClearErrors
    FileOpen $0 "$INSTDIR\tictactoe.exe" a
    IfErrors running
    FileClose $0
    Goto done
running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${NAME} is running. Close it, then press Retry.$\r$\n$\r$\nCancel stops here; nothing is ${what}." \
        /SD IDCANCEL IDRETRY again
    SetErrorLevel 2
    Quit
done:
FunctionEnd
!macroend
!insertmacro CLOSE_PROGRAM "" installed
!insertmacro CLOSE_PROGRAM un. removed

; REMOVE_OR_STOP FILE: removes FILE; where it stays, says so and ends the
; uninstaller there with status 2, before it removes anything else, so
; that what is left can still be uninstalled.
!macro REMOVE_OR_STOP file
    Delete "${file}"
    IfFileExists "${file}" 0 +4
    MessageBox MB_OK|MB_ICONSTOP "Cannot remove ${file}.$\r$\n$\r$\n${NAME} stays installed: uninstall it again once nothing uses the file." /SD IDOK
    SetErrorLevel 2
    Quit
!macroend

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetShellVarContext all
    Call closeProgram
    SetOutPath "$INSTDIR"
    File "/oname=tictactoe.exe" "${PROGRAM}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\tictactoe.exe" "" "$INSTDIR\tictactoe.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tictactoe.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; Add/Remove Programs reads the size in KiB.
    ${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller runs from a copy in the temporary folder (NSIS does that
; by itself unless _?=FOLDER ends the command line), so it can remove its
; own file and then the folder. The program goes first and the entry in
; Add/Remove Programs last: whatever stays keeps the way to remove it.
Section Uninstall
    SetShellVarContext all
    Call un.closeProgram
    !insertmacro REMOVE_OR_STOP "$INSTDIR\tictactoe.exe"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !insertmacro REMOVE_OR_STOP "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
