# bash completion for zuftest: its options, the values of --color, --shuffle and --paper, and
# file names for the files an option names.
_zuftest() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        -a | --answers | --explain | --import)
            _filedir
            return
            ;;
        --color | --colour)
            COMPREPLY=($(compgen -W 'auto always never' -- "$cur"))
            return
            ;;
        --shuffle)
            COMPREPLY=($(compgen -W 'items answers all' -- "$cur"))
            return
            ;;
        --paper)
            COMPREPLY=($(compgen -W 'a4 letter' -- "$cur"))
            return
            ;;
        --versions | --seed | -h | --help | -V | --version)
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-a --answers= --color= --colour= --docx --explain= --gift -h --help
            --html --import= -k --key --large-print --moodle-xml --odt --paper= --qti -V --version
            --versions= --shuffle= --seed=' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    fi
} &&
    complete -F _zuftest zuftest
