# fish completion for zuftest: its options, the values of --color, --shuffle and --paper, and
# file names for the files an option names.
complete -c zuftest -f
complete -c zuftest -s a -l answers -r -F -d 'Record every answer in FILE, replaying what it holds'
complete -c zuftest -l color -x -a 'auto always never' -d 'Colour on a terminal'
complete -c zuftest -l colour -x -a 'auto always never' -d 'Colour on a terminal'
complete -c zuftest -l explain -r -F -d 'List what each line of an answers file answers'
complete -c zuftest -l gift -d 'Write the test in GIFT beside the test file'
complete -c zuftest -s h -l help -d 'Show the help and exit'
complete -c zuftest -l html -d 'Write a page for print beside each text file'
complete -c zuftest -l import -r -F -d 'Answer the dialogue from a GIFT or Moodle XML bank'
complete -c zuftest -s k -l key -d 'Ask for the right answers and write an answer key'
complete -c zuftest -l large-print -d 'Pages in 18 pt type'
complete -c zuftest -l moodle-xml -d 'Write the test in Moodle XML beside the test file'
complete -c zuftest -l paper -x -a 'a4 letter' -d 'The paper of the pages'
complete -c zuftest -s V -l version -d 'Show the version and exit'
complete -c zuftest -l versions -x -d 'Also write N shuffled versions (2 to 26)'
complete -c zuftest -l shuffle -x -a 'items answers all' -d 'What a version shuffles'
complete -c zuftest -l seed -x -d 'The seed of the shuffles'
